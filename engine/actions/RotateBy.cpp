/*
 * Records both axis angles at the start and sets each to its start plus a share of its own turn.
 * The form with one angle passes it to both axes.
 */
#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return create(duration, degrees, degrees);
}

RotateBy* RotateBy::create(float duration, float xDegrees, float yDegrees)
{
    return createAutoreleased<RotateBy>(duration, xDegrees, yDegrees);
}

bool RotateBy::init(float duration, float xDegrees, float yDegrees)
{
    m_deltaX = xDegrees;
    m_deltaY = yDegrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const
{
    return create(getDuration(), m_deltaX, m_deltaY);
}

// Turns back by the same angles, from wherever the node stands when the reverse starts.
RotateBy* RotateBy::reverse() const
{
    return create(getDuration(), -m_deltaX, -m_deltaY);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getRotationX();
    m_startY = target->getRotationY();
}

// From 30 by 90 degrees, a t of 0.5 gives 75.
void RotateBy::update(float t)
{
    if (Node* target = getTarget())
        target->setRotation(m_startX + m_deltaX * t, m_startY + m_deltaY * t);
}

} // namespace engine
