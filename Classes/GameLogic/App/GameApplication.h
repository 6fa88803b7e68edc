#pragma once

#include "engine/app/ApplicationHooks.h"

namespace tillerhaven {

/// The game's side of the application's life: what it shows at launch, and what it does when sent away and back.
class GameApplication : public engine::ApplicationHooks
{
public:
    /// The size the screens are laid out for, in design units.
    static constexpr engine::Size kDesignSize{540, 960};

    bool onLaunched(engine::Application& application) override;
    void onResized(engine::Size pixels) override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace tillerhaven
