#include "engine/actions/Ease.h"

namespace engine {

Ease* Ease::create(ActionInterval* action, Easing easing, float parameter)
{
    return createAutoreleased<Ease>(action, easing, parameter);
}

bool Ease::init(ActionInterval* action, Easing easing, float parameter)
{
    if (!action)
        return false;
    m_action = action;
    m_easing = easing;
    m_parameter = parameter;
    return initWithDuration(action->getDuration());
}

Ease* Ease::clone() const
{
    return create(m_action->clone(), m_easing, m_parameter);
}

Ease* Ease::reverse() const
{
    ActionInterval* reversed = m_action->reverse();
    return reversed ? create(reversed, engine::reversed(m_easing), m_parameter) : nullptr;
}

void Ease::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_action->startWithTarget(target);
}

void Ease::stop()
{
    m_action->stop();
    ActionInterval::stop();
}

void Ease::update(float t)
{
    const Ptr<Action> keep = this;
    // The ends are exact whatever the curve's arithmetic, so that an eased move lands where it should.
    m_action->update(t <= 0 ? 0 : t >= 1 ? 1 : ease(m_easing, t, m_parameter));
}

} // namespace engine
