#pragma once

#include "engine/actions/JumpBy.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Hops to a place; the way is measured when the action starts.
class JumpTo : public JumpBy
{
public:
    static JumpTo* create(float duration, Vec2 end, float height, int jumps);

    JumpTo* clone() const override;
    JumpTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;

private:
    Vec2 m_end;
};

} // namespace engine
