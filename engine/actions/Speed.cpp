/*
 * Scales the time passed to an inner action, which keeps its own length and decides when this one
 * is done.
 */
#include "engine/actions/Speed.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed)
{
    return createAutoreleased<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed)
{
    m_action = action;
    m_speed = speed;
    // A null action makes init fail; the other methods use m_action unchecked.
    return action != nullptr;
}

Speed* Speed::clone() const
{
    return create(m_action->clone(), m_speed);
}

Speed* Speed::reverse() const
{
    ActionInterval* reversed = m_action->reverse();
    return reversed ? create(reversed, m_speed) : nullptr;
}

void Speed::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    m_action->startWithTarget(target);
}

void Speed::stop()
{
    m_action->stop();
    Action::stop();
}

void Speed::step(float dt)
{
    const Ptr<Action> keep = this;
    // At speed 2 a dt of 0.1 becomes 0.2; a new speed counts from the next step.
    m_action->step(dt * m_speed);
}

} // namespace engine
