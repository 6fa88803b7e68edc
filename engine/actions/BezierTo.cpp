#include "engine/actions/BezierTo.h"

namespace engine {

BezierTo* BezierTo::create(float duration, const BezierPath& path)
{
    auto* action = createAutoreleased<BezierTo>(duration, path);
    action->m_absolute = path;
    return action;
}

BezierTo* BezierTo::clone() const
{
    return create(getDuration(), m_absolute);
}

void BezierTo::startWithTarget(Node* target)
{
    BezierBy::startWithTarget(target);
    m_path = {m_absolute.control1 - m_start, m_absolute.control2 - m_start, m_absolute.end - m_start};
}

} // namespace engine
