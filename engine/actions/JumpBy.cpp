#include "engine/actions/JumpBy.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps)
{
    return createAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps)
{
    m_delta = delta;
    m_height = height;
    m_jumps = std::max(1, jumps);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const
{
    return create(getDuration(), m_delta, m_height, m_jumps);
}

JumpBy* JumpBy::reverse() const
{
    return create(getDuration(), -m_delta, m_height, m_jumps);
}

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

void JumpBy::update(float t)
{
    Node* target = getTarget();
    if (!target)
        return;
    // Each hop is a parabola over its share of the time; at the end of every hop the node is back on the line.
    const float hop = t >= 1 ? 0 : std::fmod(t * m_jumps, 1.f);
    const float lift = m_height * 4 * hop * (1 - hop);
    target->setPosition(m_start + m_delta * t + Vec2{0, lift});
}

} // namespace engine
