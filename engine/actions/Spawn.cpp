/*
 * Gives each action its own share of the common time, and stops it as soon as it reaches its end
 * while the longer ones go on. m_running marks those still to be updated or stopped. m_run changes
 * on start and stop, so a loop that calls into the actions can tell that it must leave.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(std::vector<Ptr<FiniteTimeAction>> actions)
{
    return createAutoreleased<Spawn>(std::move(actions));
}

bool Spawn::init(std::vector<Ptr<FiniteTimeAction>> actions)
{
    std::erase(actions, nullptr);
    m_actions = std::move(actions);
    float longest = 0;
    for (const auto& action : m_actions)
        longest = std::max(longest, action->getDuration());
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const
{
    std::vector<Ptr<FiniteTimeAction>> copies;
    for (const auto& action : m_actions)
        copies.push_back(Ptr<FiniteTimeAction>(action->clone()));
    return create(std::move(copies));
}

// Keeps the order, as all the reverses start together.
Spawn* Spawn::reverse() const
{
    std::vector<Ptr<FiniteTimeAction>> reverses;
    for (const auto& action : m_actions) {
        FiniteTimeAction* reversed = action->reverse();
        if (!reversed)
            return nullptr;
        reverses.push_back(reversed);
    }
    return create(std::move(reverses));
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const unsigned run = ++m_run;
    // Filled before any action starts, since a start may call stop, which reads these marks.
    m_running.assign(m_actions.size(), true);
    for (const auto& action : m_actions) {
        action->startWithTarget(target);
        if (run != m_run)
            return;
    }
}

void Spawn::stop()
{
    ++m_run;
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        if (i < m_running.size() && m_running[i]) {
            // Cleared before the call, so that a nested stop does not end the same action twice.
            m_running[i] = false;
            m_actions[i]->stop();
        }
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    if (!getTarget())
        return;
    const Ptr<Action> keep = this;
    const unsigned run = m_run;
    const float now = t * getDuration();
    for (std::size_t i = 0; i < m_actions.size(); ++i) {
        if (!m_running[i])
            continue;
        const Ptr<FiniteTimeAction> action = m_actions[i];
        const float duration = action->getDuration();
        // Lengths 1 and 2 at t 0.75 make now 1.5: the first is finished and the second shown at
        // 0.75. An action of no length finishes on the first update, without a division by 0.
        const float local = t >= 1 || duration <= 0 ? 1 : std::min(1.f, now / duration);
        action->update(local);
        // After a stop the marks belong to that stop or to a new start, so they must not be
        // touched here.
        if (run != m_run)
            return;
        if (local >= 1) {
            m_running[i] = false;
            action->stop();
        }
    }
}

} // namespace engine
