#pragma once

#include "engine/actions/FadeTo.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Fades a node to fully transparent over a time.
class FadeOut : public FadeTo
{
public:
    static FadeOut* create(float duration);

    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

} // namespace engine
