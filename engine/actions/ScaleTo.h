#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Scales a node to a size over a time, from the scale it has when the action starts.
class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);

    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_startX = 1, m_startY = 1;
    float m_endX = 1, m_endY = 1;
};

} // namespace engine
