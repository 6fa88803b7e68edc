#pragma once

#include "engine/actions/ProgressFromTo.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Runs a progress node's percentage to a value, from the one it shows when the action starts.
class ProgressTo : public ProgressFromTo
{
public:
    static ProgressTo* create(float duration, float percent);

    ProgressTo* clone() const override;
    ProgressTo* reverse() const override { return nullptr; }
    void startWithTarget(Node* target) override;
};

} // namespace engine
