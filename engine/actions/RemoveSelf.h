#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Takes the node out of its parent, with cleanup, which ends this action too.
class RemoveSelf : public ActionInstant
{
public:
    static RemoveSelf* create();
    bool init() { return true; }

    RemoveSelf* clone() const override { return create(); }
    void update(float t) override;
};

} // namespace engine
