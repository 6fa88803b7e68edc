#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration)
{
    return createAutoreleased<DelayTime>(duration);
}

} // namespace engine
