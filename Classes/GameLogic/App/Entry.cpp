#include "GameLogic/App/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"

/// What the host calls once it has loaded the library. Returns the process's exit status.
extern "C" int tillerhaven_main(const engine::LaunchOptions* options)
{
    const engine::LaunchOptions launch = options ? *options : engine::LaunchOptions{};
    engine::setVerboseLog(launch.verbose);
    tillerhaven::GameApplication game;
    engine::Application application(game, launch);
    return application.run();
}
