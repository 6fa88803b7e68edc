/*
 * Switches the target's visibility on in one update; the reverse is a Hide, hence the wider return
 * type.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return createAutoreleased<Show>();
}

ActionInstant* Show::reverse() const
{
    return Hide::create();
}

void Show::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(true);
}

} // namespace engine
