// How long the game takes from launch to a Play button that takes a touch: the framework and the game's model and
// logic made, the main menu up, the start-up asking the host (who answers at once, as the desktop host does),
// everything loaded in the background and the loading bar run out. Headless, paced at 60 frames a second.

#include "GameLogic/App/GameApplication.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::chrono::microseconds kFrame{16667};
/// Gives up on a start that never ends.
constexpr std::chrono::seconds kLimit{30};

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

bool playIsUsable()
{
    auto* menu = static_cast<GameView_MainMenu*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"));
    return menu && !menu->isLoading() && menu->getChildByName("MainMenuButtons") &&
           menu->getChildByName("MainMenuButtons")->isVisible();
}

} // namespace

int main()
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tillerhaven-bench-start";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "game_cfg");
    std::filesystem::copy_file(programFolder() / "res" / "game.cfg", data / "game_cfg" / "game.cfg");

    engine::LaunchOptions options;
    options.headless = true;
    options.dataFolder = data;
    options.resourceFolder = programFolder() / "res";
    options.locale = "en_US";

    const Clock::time_point start = Clock::now();
    double seconds = -1;
    {
        tillerhaven::GameApplication game;
        engine::Application application(game, options);
        if (!application.launch()) {
            std::fprintf(stderr, "the game did not start\n");
            return 1;
        }
        bool answered = false;
        Clock::time_point last = Clock::now();
        for (Clock::time_point next = last; Clock::now() - start < kLimit; next += kFrame) {
            std::this_thread::sleep_until(next);
            const Clock::time_point now = Clock::now();
            application.frame(std::chrono::duration<float>(now - last).count());
            last = now;
            if (!answered && MGF_Plat::getCallback_system_service()) {
                MGF_Plat::getCallback_system_service()("getIpByHostname", R"({"func":"getIpByHostname"})");
                answered = true;
            }
            if (playIsUsable()) {
                seconds = std::chrono::duration<double>(Clock::now() - start).count();
                break;
            }
        }
    }
    std::filesystem::remove_all(data);
    if (seconds < 0) {
        std::fprintf(stderr, "the Play button never came\n");
        return 1;
    }
    std::printf("start_to_play_s %.3f\n", seconds);
    return 0;
}
