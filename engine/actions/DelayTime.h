#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Waits; for the pauses of a sequence.
class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    DelayTime* clone() const override { return create(getDuration()); }
    DelayTime* reverse() const override { return create(getDuration()); }
};

} // namespace engine
