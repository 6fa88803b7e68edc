#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Hides a node; hidden nodes go on running their actions.
class Hide : public ActionInstant
{
public:
    static Hide* create();
    bool init() { return true; }

    Hide* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
