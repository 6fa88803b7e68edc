#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Moves a node by an offset in hops: each hop rises `height` above the straight way and comes back down to it.
class JumpBy : public ActionInterval
{
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);

    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    Vec2 m_start;
    Vec2 m_delta;
    float m_height = 0;
    int m_jumps = 1;
};

} // namespace engine
