/*
 * Maps one share of time onto several rounds of an inner action, stopping and restarting it
 * between rounds. Starting and stopping both change m_run, and update compares it after calls into
 * the inner action, so that it leaves at once if one of them ended or restarted this action.
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times)
{
    return createAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    if (!action)
        return false;
    m_action = action;
    m_times = times;
    // With 0 times the length is 0 and the inner action is never started.
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const
{
    return create(m_action->clone(), m_times);
}

Repeat* Repeat::reverse() const
{
    FiniteTimeAction* reversed = m_action->reverse();
    return reversed ? create(reversed, m_times) : nullptr;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_done = 0;
    if (m_times > 0)
        m_action->startWithTarget(target);
}

void Repeat::stop()
{
    ++m_run;
    // Once all rounds are done, update has already stopped the inner action.
    if (m_done < m_times)
        m_action->stop();
    m_done = m_times;
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    Node* target = getTarget();
    if (!target)
        return;
    // A call below may drop the last reference to this action.
    const Ptr<Action> keep = this;
    const unsigned run = m_run;
    const float total = t * static_cast<float>(m_times);
    // With 3 times and t 0.5, total is 1.5: round one is finished, then the second is shown at
    // 0.5. From t 1 on, all rounds left are played without relying on the rounded product.
    while (m_done < m_times && (t >= 1 || static_cast<float>(m_done + 1) <= total)) {
        m_action->update(1);
        if (run != m_run)
            return;
        m_action->stop();
        if (++m_done < m_times) {
            m_action->startWithTarget(target);
            if (run != m_run)
                return;
        }
    }
    if (m_done < m_times)
        m_action->update(total - static_cast<float>(m_done));
}

} // namespace engine
