#pragma once

#include "engine/actions/FadeTo.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Fades a node to fully opaque over a time.
class FadeIn : public FadeTo
{
public:
    static FadeIn* create(float duration);

    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

} // namespace engine
