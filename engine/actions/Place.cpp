/*
 * Writes one stored position to the target, whatever t is, and does nothing when there is no
 * target.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(Vec2 position)
{
    return createAutoreleased<Place>(position);
}

bool Place::init(Vec2 position)
{
    m_position = position;
    return true;
}

void Place::update(float)
{
    if (Node* target = getTarget())
        target->setPosition(m_position);
}

} // namespace engine
