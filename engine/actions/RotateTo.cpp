#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
} // namespace

RotateTo* RotateTo::create(float duration, float degrees)
{
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees)
{
    m_end = degrees;
    return RotateBy::init(duration, 0);
}

RotateTo* RotateTo::clone() const
{
    return create(getDuration(), m_end);
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    float delta = std::fmod(m_end - m_start, kFullTurn);
    if (delta > kHalfTurn)
        delta -= kFullTurn;
    else if (delta < -kHalfTurn)
        delta += kFullTurn;
    m_delta = delta;
}

} // namespace engine
