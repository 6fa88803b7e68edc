#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return createAutoreleased<Hide>();
}

ActionInstant* Hide::reverse() const
{
    return Show::create();
}

void Hide::update(float)
{
    if (Node* target = getTarget())
        target->setVisible(false);
}

} // namespace engine
