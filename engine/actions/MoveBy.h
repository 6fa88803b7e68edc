#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Moves a node by an offset over a time, from wherever it is when the action starts.
class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);

    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    Vec2 m_delta;
};

} // namespace engine
