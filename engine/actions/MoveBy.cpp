/*
 * Sets the position from the recorded start plus a share of the offset, rather than adding up
 * steps, so uneven frames leave no drift.
 */
#include "engine/actions/MoveBy.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta)
{
    return createAutoreleased<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Vec2 delta)
{
    m_delta = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const
{
    return create(getDuration(), m_delta);
}

MoveBy* MoveBy::reverse() const
{
    return create(getDuration(), -m_delta);
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

// From (10, 0) by (20, 0), a t of 0.5 gives (20, 0).
void MoveBy::update(float t)
{
    if (Node* target = getTarget())
        target->setPosition(m_start + m_delta * t);
}

} // namespace engine
