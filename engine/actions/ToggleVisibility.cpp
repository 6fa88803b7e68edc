/*
 * Flips the target's visibility on each update, so running it twice restores the first state and
 * its reverse is another toggle.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create()
{
    return createAutoreleased<ToggleVisibility>();
}

ActionInstant* ToggleVisibility::reverse() const
{
    return ToggleVisibility::create();
}

void ToggleVisibility::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(!target->isVisible());
}

} // namespace engine
