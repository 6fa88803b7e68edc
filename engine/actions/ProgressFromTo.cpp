/*
 * Blends between two fixed percentages and hands the result to the target if it is a ProgressNode.
 */
#include "engine/actions/ProgressFromTo.h"

#include "engine/render/ProgressNode.h"
#include "engine/scene/Node.h"

#include <cmath>

namespace engine {

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercent, float toPercent)
{
    return createAutoreleased<ProgressFromTo>(duration, fromPercent, toPercent);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent)
{
    m_from = fromPercent;
    m_to = toPercent;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const
{
    return create(getDuration(), m_from, m_to);
}

// Swaps the ends: 20 to 80 becomes 80 to 20.
ProgressFromTo* ProgressFromTo::reverse() const
{
    return create(getDuration(), m_to, m_from);
}

void ProgressFromTo::update(float t)
{
    // The cast gives null both for no target and for another kind of node, so one test covers
    // both.
    if (auto* progress = dynamic_cast<ProgressNode*>(getTarget()))
        progress->setPercentage(std::lerp(m_from, m_to, t));
}

} // namespace engine
