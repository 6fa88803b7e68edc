#include "engine/actions/BezierBy.h"

#include "engine/scene/Node.h"

namespace engine {

BezierBy* BezierBy::create(float duration, const BezierPath& path)
{
    return createAutoreleased<BezierBy>(duration, path);
}

bool BezierBy::init(float duration, const BezierPath& path)
{
    m_path = path;
    return initWithDuration(duration);
}

BezierBy* BezierBy::clone() const
{
    return create(getDuration(), m_path);
}

BezierBy* BezierBy::reverse() const
{
    const Vec2 end = m_path.end;
    return create(getDuration(), {m_path.control2 - end, m_path.control1 - end, -end});
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    m_start = target->getPosition();
}

Vec2 BezierBy::pointAt(Vec2 start, const BezierPath& path, float t)
{
    const float u = 1 - t;
    return start * (u * u * u) + path.control1 * (3 * u * u * t) + path.control2 * (3 * u * t * t) +
           path.end * (t * t * t);
}

void BezierBy::update(float t)
{
    if (Node* target = getTarget())
        target->setPosition(m_start + pointAt({}, m_path, t));
}

} // namespace engine
