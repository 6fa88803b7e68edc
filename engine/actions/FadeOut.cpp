#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration)
{
    return createAutoreleased<FadeOut>(duration, std::uint8_t(0));
}

FadeOut* FadeOut::clone() const
{
    return create(getDuration());
}

FadeTo* FadeOut::reverse() const
{
    return FadeIn::create(getDuration());
}

} // namespace engine
