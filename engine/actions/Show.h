/*
 * Declares an action without fields of its own, so a clone is simply a new one and init cannot
 * fail.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Makes a node visible.
class Show : public ActionInstant
{
public:
    static Show* create();
    bool init() { return true; }

    Show* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
