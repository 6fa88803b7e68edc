#include "GameLogic/App/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "network/BaseDefine.h"

namespace {

/// Where the back-end goes when the player plays offline: a closed port of this machine, which refuses at once, so
/// that every request fails quickly and nobody is contacted.
constexpr const char* kNowhere = "http://127.0.0.1:1/";

} // namespace

/// What the host calls once it has loaded the library. Returns the process's exit status.
extern "C" int tillerhaven_main(const engine::LaunchOptions* options)
{
    const engine::LaunchOptions launch = options ? *options : engine::LaunchOptions{};
    engine::setVerboseLog(launch.verbose);
    BaseDefine::setBaseUrlOverride(launch.offline ? kNowhere : launch.backendUrl);
    tillerhaven::GameApplication game;
    engine::Application application(game, launch);
    return application.run();
}
