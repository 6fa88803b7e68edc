#include "engine/actions/FadeTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity)
{
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    m_end = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const
{
    return create(getDuration(), m_end);
}

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getOpacity();
}

void FadeTo::update(float t)
{
    if (Node* target = getTarget()) {
        const float opacity = std::lerp(float(m_start), float(m_end), t);
        target->setOpacity(static_cast<std::uint8_t>(std::clamp(std::lround(opacity), 0l, 255l)));
    }
}

} // namespace engine
