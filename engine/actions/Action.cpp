#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target)
{
    m_target = target;
    m_originalTarget = target;
}

void Action::stop()
{
    m_target = nullptr;
}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration)
{
    setDuration(duration);
    m_elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_elapsed = 0;
}

bool ActionInterval::isDone() const
{
    return m_elapsed >= getDuration();
}

void ActionInterval::step(float dt)
{
    m_elapsed += dt;
    const float duration = getDuration();
    // A zero duration is over as soon as it starts.
    update(duration > 0 ? std::clamp(m_elapsed / duration, 0.f, 1.f) : 1.f);
}

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    m_done = false;
}

void ActionInstant::step(float)
{
    m_done = true;
    update(1);
}

} // namespace engine
