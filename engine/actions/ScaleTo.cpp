/*
 * Blends each axis from the scale read at the start to its end. ScaleBy shares these fields and
 * sets the end itself after the base start.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return createAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    m_endX = scaleX;
    m_endY = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const
{
    return create(getDuration(), m_endX, m_endY);
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_startX = target->getScaleX();
    m_startY = target->getScaleY();
}

// From 1 to 3, a t of 0.25 gives 1.5; at t 1 std::lerp gives the end exactly.
void ScaleTo::update(float t)
{
    if (Node* target = getTarget())
        target->setScale(std::lerp(m_startX, m_endX, t), std::lerp(m_startY, m_endY, t));
}

} // namespace engine
