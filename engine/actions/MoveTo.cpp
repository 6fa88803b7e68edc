/*
 * Turns a fixed place into an offset for MoveBy, whose update then does the moving.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 end)
{
    return createAutoreleased<MoveTo>(duration, end);
}

bool MoveTo::init(float duration, Vec2 end)
{
    m_end = end;
    return MoveBy::init(duration, {});
}

MoveTo* MoveTo::clone() const
{
    return create(getDuration(), m_end);
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // Needs the m_start which the base call has just read.
    m_delta = m_end - m_start;
}

} // namespace engine
