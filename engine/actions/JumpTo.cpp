/*
 * Reuses the hops of JumpBy with a zero offset at creation; the real offset is worked out at each
 * start.
 */
#include "engine/actions/JumpTo.h"

namespace engine {

JumpTo* JumpTo::create(float duration, Vec2 end, float height, int jumps)
{
    auto* action = createAutoreleased<JumpTo>(duration, Vec2{}, height, jumps);
    action->m_end = end;
    return action;
}

JumpTo* JumpTo::clone() const
{
    return create(getDuration(), m_end, m_height, m_jumps);
}

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    // From (10, 0) to (30, 0) this gives (20, 0).
    m_delta = m_end - m_start;
}

} // namespace engine
