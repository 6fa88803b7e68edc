#include "engine/actions/RotateBy.h"

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees)
{
    return createAutoreleased<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees)
{
    m_delta = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const
{
    return create(getDuration(), m_delta);
}

RotateBy* RotateBy::reverse() const
{
    return create(getDuration(), -m_delta);
}

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getRotation();
}

void RotateBy::update(float t)
{
    if (Node* target = getTarget())
        target->setRotation(m_start + m_delta * t);
}

} // namespace engine
