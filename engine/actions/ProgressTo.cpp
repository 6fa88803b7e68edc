/*
 * Borrows the blend of ProgressFromTo and replaces its lower end at each start.
 */
#include "engine/actions/ProgressTo.h"

#include "engine/render/ProgressNode.h"
#include "engine/scene/Node.h"

namespace engine {

ProgressTo* ProgressTo::create(float duration, float percent)
{
    // The 0 only fills the place of m_from until startWithTarget reads the shown percentage.
    return createAutoreleased<ProgressTo>(duration, 0.f, percent);
}

ProgressTo* ProgressTo::clone() const
{
    return create(getDuration(), m_to);
}

void ProgressTo::startWithTarget(Node* target)
{
    ProgressFromTo::startWithTarget(target);
    if (auto* progress = dynamic_cast<ProgressNode*>(target))
        m_from = progress->getPercentage();
}

} // namespace engine
