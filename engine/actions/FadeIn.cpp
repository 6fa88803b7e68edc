#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration)
{
    return createAutoreleased<FadeIn>(duration, std::uint8_t(255));
}

FadeIn* FadeIn::clone() const
{
    return create(getDuration());
}

FadeTo* FadeIn::reverse() const
{
    return FadeOut::create(getDuration());
}

} // namespace engine
