/*
 * Picks the turn for each axis at the start and leaves the turning to RotateBy.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;

// Gives a turn from -180 to 180. From 350 to 10 the remainder is -340, which becomes 20; a half
// turn keeps its sign.
float shortWay(float from, float to)
{
    float delta = std::fmod(to - from, kFullTurn);
    if (delta > kHalfTurn)
        delta -= kFullTurn;
    else if (delta < -kHalfTurn)
        delta += kFullTurn;
    return delta;
}

} // namespace

RotateTo* RotateTo::create(float duration, float degrees)
{
    return create(duration, degrees, degrees);
}

RotateTo* RotateTo::create(float duration, float xDegrees, float yDegrees)
{
    return createAutoreleased<RotateTo>(duration, xDegrees, yDegrees);
}

bool RotateTo::init(float duration, float xDegrees, float yDegrees)
{
    m_endX = xDegrees;
    m_endY = yDegrees;
    return RotateBy::init(duration, 0, 0);
}

RotateTo* RotateTo::clone() const
{
    return create(getDuration(), m_endX, m_endY);
}

void RotateTo::startWithTarget(Node* target)
{
    RotateBy::startWithTarget(target);
    // The node may finish whole turns away from the given angle: 350 plus 20 ends at 370, not 10.
    m_deltaX = shortWay(m_startX, m_endX);
    m_deltaY = shortWay(m_startY, m_endY);
}

} // namespace engine
