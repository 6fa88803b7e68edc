/*
 * Turns one share of time into calls on a row of actions, using the end times summed up in init.
 * Starting only resets the position; update starts each action when it is reached, then shows it
 * partway, or finishes it and goes on to the next. m_run guards against calls that stop or restart
 * the sequence from within.
 */
#include "engine/actions/Sequence.h"

#include <algorithm>

namespace engine {

Sequence* Sequence::create(std::vector<Ptr<FiniteTimeAction>> actions)
{
    return createAutoreleased<Sequence>(std::move(actions));
}

bool Sequence::init(std::vector<Ptr<FiniteTimeAction>> actions)
{
    std::erase(actions, nullptr);
    m_actions = std::move(actions);
    float end = 0;
    // Lengths 1, 0 and 2 give ends 1, 1 and 3; a negative length counts as 0.
    for (const auto& action : m_actions)
        m_ends.push_back(end += std::max(0.f, action->getDuration()));
    return initWithDuration(end);
}

Sequence* Sequence::clone() const
{
    std::vector<Ptr<FiniteTimeAction>> copies;
    for (const auto& action : m_actions)
        copies.push_back(Ptr<FiniteTimeAction>(action->clone()));
    return create(std::move(copies));
}

Sequence* Sequence::reverse() const
{
    std::vector<Ptr<FiniteTimeAction>> reverses;
    for (auto it = m_actions.rbegin(); it != m_actions.rend(); ++it) {
        FiniteTimeAction* reversed = (*it)->reverse();
        if (!reversed)
            return nullptr;
        reverses.push_back(reversed);
    }
    return create(std::move(reverses));
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    ++m_run;
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop()
{
    // Changed first, so that an update further up the call stack sees it and leaves the state
    // alone.
    ++m_run;
    if (m_currentStarted && m_current < m_actions.size())
        m_actions[m_current]->stop();
    m_currentStarted = false;
    m_current = m_actions.size();
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    Node* target = getTarget();
    if (!target)
        return;
    const Ptr<Action> keep = this;
    const unsigned run = m_run;
    // With those ends and t 0.5, now is 1.5: the first two actions are finished and the third is
    // shown at 0.25.
    const float now = t * getDuration();
    while (m_current < m_actions.size()) {
        const Ptr<FiniteTimeAction> action = m_actions[m_current];
        if (!m_currentStarted) {
            // Set before the call, so that a stop made from inside the start also stops this
            // action.
            m_currentStarted = true;
            action->startWithTarget(target);
            if (run != m_run)
                return;
        }
        const float begin = m_current ? m_ends[m_current - 1] : 0;
        // Here begin <= now < end, so the length divided by is above 0. At t 1 rounding cannot
        // hold back the last action.
        if (t < 1 && now < m_ends[m_current]) {
            action->update((now - begin) / action->getDuration());
            return;
        }
        // Any call made here may stop this sequence, or the node may go; then nothing more of it runs.
        action->update(1);
        if (run != m_run)
            return;
        action->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

} // namespace engine
