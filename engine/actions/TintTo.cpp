/*
 * Blends the red, green and blue channels separately from the colour read at the start.
 */
#include "engine/actions/TintTo.h"

#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Rounds to the nearest whole value: 0 to 255 at 0.5 gives 128. The clamp keeps a t outside 0 to 1
// from wrapping round in the cast to 8 bits.
std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t)
{
    return static_cast<std::uint8_t>(std::clamp(std::lround(std::lerp(float(from), float(to), t)), 0l, 255l));
}

} // namespace

TintTo* TintTo::create(float duration, Color3B color)
{
    return createAutoreleased<TintTo>(duration, color);
}

bool TintTo::init(float duration, Color3B color)
{
    m_end = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const
{
    return create(getDuration(), m_end);
}

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getColor();
}

void TintTo::update(float t)
{
    if (Node* target = getTarget())
        target->setColor({mix(m_start.r, m_end.r, t), mix(m_start.g, m_end.g, t), mix(m_start.b, m_end.b, t)});
}

} // namespace engine
