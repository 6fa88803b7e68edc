#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Shows a hidden node, hides a shown one.
class ToggleVisibility : public ActionInstant
{
public:
    static ToggleVisibility* create();
    bool init() { return true; }

    ToggleVisibility* clone() const override { return create(); }
    ActionInstant* reverse() const override;
    void update(float t) override;
};

} // namespace engine
