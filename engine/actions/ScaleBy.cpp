/*
 * Works out an end scale from the factors at each start, then lets ScaleTo do the blending.
 */
#include "engine/actions/ScaleBy.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    auto* action = createAutoreleased<ScaleBy>(duration, factorX, factorY);
    action->m_factorX = factorX;
    action->m_factorY = factorY;
    return action;
}

ScaleBy* ScaleBy::clone() const
{
    return create(getDuration(), m_factorX, m_factorY);
}

// A factor of 2 is undone by 0.5; the test for 0 avoids dividing by it.
ScaleBy* ScaleBy::reverse() const
{
    if (m_factorX == 0 || m_factorY == 0)
        return nullptr;
    return create(getDuration(), 1 / m_factorX, 1 / m_factorY);
}

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    // Replaces the bare factor that creation stored as the end: scale 3 by factor 2 ends at 6.
    m_endX = m_startX * m_factorX;
    m_endY = m_startY * m_factorY;
}

} // namespace engine
