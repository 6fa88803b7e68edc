/*
 * Steps an inner action and starts it anew whenever it is done. m_run changes on start and stop,
 * so a step under way can tell that a call it made has ended or restarted this action.
 */
#include "engine/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    m_action = action;
    return action != nullptr;
}

RepeatForever* RepeatForever::clone() const
{
    return create(m_action->clone());
}

RepeatForever* RepeatForever::reverse() const
{
    ActionInterval* reversed = m_action->reverse();
    return reversed ? create(reversed) : nullptr;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    ++m_run;
    m_action->startWithTarget(target);
}

void RepeatForever::stop()
{
    ++m_run;
    m_action->stop();
    Action::stop();
}

void RepeatForever::step(float dt)
{
    Node* target = getTarget();
    if (!target)
        return;
    // Keeps this action alive while the inner one runs code that may release it.
    const Ptr<Action> keep = this;
    const unsigned run = m_run;
    m_action->step(dt);
    while (run == m_run && m_action->isDone()) {
        // Read before the restart: with a length of 1 and 1.25 elapsed, 0.25 goes into the next
        // round.
        const float over = m_action->getElapsed() - m_action->getDuration();
        m_action->stop();
        m_action->startWithTarget(target);
        // An action of no length would be done again at once and keep this loop going for ever.
        if (run != m_run || m_action->getDuration() <= 0)
            return;
        m_action->step(over);
    }
}

} // namespace engine
