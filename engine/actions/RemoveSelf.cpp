/*
 * Detaches the target from its parent in a single update.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create()
{
    return createAutoreleased<RemoveSelf>();
}

void RemoveSelf::update(float)
{
    // The Ptr holds the node until the call returns, as its parent may own the last other
    // reference.
    if (const Ptr<Node> target = getTarget())
        target->removeFromParent();
}

} // namespace engine
