// What a frame of the level map costs to draw: the whole game started headless with its own content, drawing
// offscreen, the player half way along the road, and the map drawn at its bottom, at heights between and at its top,
// upright and on its side. The map is taller than ten screens; only what is on screen should cost anything.
//
//   draw_calls_map     draw calls of a map frame, the most seen
//   draw_calls_map_mean  the mean over the positions

#include "GameLogic/App/GameApplication.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "bench/support/BenchGame.h"
#include "engine/app/Application.h"
#include "engine/app/LaunchOptions.h"
#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr float kFrame = 1.f / 60;
/// Gives up on a start that never ends.
constexpr std::chrono::seconds kStartLimit{30};
/// Long enough for the bars to slide in.
constexpr int kSettleFrames = 120;
constexpr int kPositions = 24;
constexpr int kReached = 40;
constexpr engine::Size kSizes[] = {{720, 1280}, {1280, 720}};

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

/// The main menu's Play button has come: everything the game loads at start is in.
bool loaded()
{
    auto* menu = static_cast<GameView_MainMenu*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"));
    return menu && !menu->isLoading() && menu->getChildByName("MainMenuButtons") &&
           menu->getChildByName("MainMenuButtons")->isVisible();
}

/// Draw calls of map frames at the given window size, one a position; empty when the game or the map did not come.
std::vector<int> measure(engine::Size size)
{
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "tillerhaven-bench-map";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "game_cfg");
    std::filesystem::copy_file(programFolder() / "res" / "game.cfg", data / "game_cfg" / "game.cfg");
    engine::LaunchOptions options;
    options.headless = true;
    options.drawOffscreen = true;
    options.windowSize = size;
    options.dataFolder = data;
    options.resourceFolder = programFolder() / "res";
    options.locale = "en_US";

    std::vector<int> calls;
    {
        tillerhaven::GameApplication game;
        engine::Application application(game, options);
        if (!application.launch())
            return calls;
        // The start-up loads in the background: frames go on, a few milliseconds apart, until it is done.
        bool answered = false;
        const auto start = std::chrono::steady_clock::now();
        while (!loaded() && std::chrono::steady_clock::now() - start < kStartLimit) {
            application.frame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (!answered && MGF_Plat::getCallback_system_service()) {
                MGF_Plat::getCallback_system_service()("getIpByHostname", R"({"func":"getIpByHostname"})");
                answered = true;
            }
        }
        if (!loaded())
            return calls;
        // A player half way along the road, past every guide, on a later run of the game (no offer opens by itself).
        bench::BenchGame::halfWay(kReached);
        MGF_App::getInstance()->jumpView("MapScene", "", 0);
        for (int frame = 0; frame < kSettleFrames; ++frame)
            application.frame(kFrame);
        MapScene* map = MapScene::getInstace();
        if (!map)
            return calls;
        engine::ui::ScrollView* scroll = map->getScrollView();
        const float lowest = scroll->getContentSize().height - scroll->getInnerContainerSize().height;
        for (int i = 0; i <= kPositions; ++i) {
            scroll->setContentOffset({0, lowest * static_cast<float>(i) / kPositions});
            application.frame(kFrame);
            application.frame(kFrame);
            const auto* renderer = dynamic_cast<engine::GlRenderer*>(engine::Director::instance().getRenderer());
            calls.push_back(renderer ? renderer->getDrawCalls() : 0);
        }
    }
    std::filesystem::remove_all(data);
    return calls;
}

} // namespace

int main()
{
    std::vector<int> all;
    for (const engine::Size size : kSizes) {
        const std::vector<int> calls = measure(size);
        if (calls.empty()) {
            std::fprintf(stderr, "the map did not open at %.0fx%.0f\n", size.width, size.height);
            return 1;
        }
        all.insert(all.end(), calls.begin(), calls.end());
    }
    double sum = 0;
    for (const int calls : all)
        sum += calls;
    std::printf("draw_calls_map %d\n", *std::max_element(all.begin(), all.end()));
    std::printf("draw_calls_map_mean %.1f\n", sum / static_cast<double>(all.size()));
    return 0;
}
