#pragma once

#include "engine/app/ApplicationHooks.h"

namespace tillerhaven {

/// The game's side of the application's life: the framework made before the launch, the game's logic and model
/// handed to it at the launch, and the turns to the background and back passed on.
class GameApplication : public engine::ApplicationHooks
{
public:
    GameApplication();
    ~GameApplication() override;

    bool onLaunched(engine::Application& application) override;
    void onResized(engine::Size pixels) override;
    void onBackground() override;
    void onForeground() override;
};

} // namespace tillerhaven
