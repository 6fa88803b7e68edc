#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Turns a node by an angle over a time, degrees clockwise.
class RotateBy : public ActionInterval
{
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);

    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float m_start = 0;
    float m_delta = 0;
};

} // namespace engine
