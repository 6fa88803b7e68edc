#include "GameLogic/App/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"

/// What the host calls once it has loaded the library. Returns the process's exit status.
extern "C" int tillerhaven_main(const engine::LaunchOptions* options)
{
    tillerhaven::GameApplication game;
    engine::Application application(game, options ? *options : engine::LaunchOptions{});
    return application.run();
}
