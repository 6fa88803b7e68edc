// The whole game, screen after screen, as the desktop host starts it at 540x960, drawing offscreen: the menu, the
// map, the level-start dialog, a level, the slot machine, the shop, the friends, the mail, the farm, and back to the
// menu. Then the game is sent to the background on the map and left there, its own frame loop running.
//
//   screen_switch_ms        the longest frame from a change of screen until the new one has settled, of them all
//   screen_switch_<name>_ms the same for each screen
//   peak_rss_mb             the most memory the game's process held, after every screen
//   floor_rss_mb            the same for the floor program: the engine drawing an empty scene at the same size
//   peak_rss_ratio          peak_rss_mb over floor_rss_mb
//   peak_rss_screen         the screen whose visit last raised the peak
//   peak_texture_mb         what the texture cache held as that screen settled, at four bytes a texel
//   background_cpu_percent  processor time of the whole process, every thread, over the time in the background
//   background_frames_drawn the frames that drew the scene while in the background, from the moment it went there
//
// `bench_screens --floor` is the floor program; the bench runs it itself, as a process of its own.

#include "GameLogic/MapScene/MapScene.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "bench/support/BenchGame.h"
#include "engine/app/Application.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr engine::Size kWindow{540, 960};
constexpr int kLevel = 40;
/// How long a screen is given to come and settle; its slowest frame in that time is its switch.
constexpr float kSettleSeconds = 2.5f;
constexpr int kFloorFrames = 120;
constexpr int kMostBackPresses = 3;
constexpr std::chrono::seconds kBackgroundTime{6};
/// The first moments in the background are the game's turn to pause; what it costs to stay there comes after.
constexpr std::chrono::seconds kBackgroundSettle{1};

double peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

double processorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The floor program's game: one empty scene.
class EmptyGame : public engine::ApplicationHooks
{
public:
    bool onLaunched(engine::Application&) override
    {
        engine::Director& director = engine::Director::instance();
        director.setDesignResolutionSize(kWindow, engine::ResolutionPolicy::ShowAll);
        director.runWithScene(engine::Scene::create());
        return true;
    }
};

int floorProgram()
{
    EmptyGame empty;
    engine::LaunchOptions options;
    options.headless = true;
    options.drawOffscreen = true;
    options.windowSize = kWindow;
    engine::Application application(empty, options);
    if (!application.launch())
        return 1;
    for (int i = 0; i < kFloorFrames; ++i)
        application.frame(bench::BenchGame::kFrame);
    std::printf("%.1f\n", peakRssMb());
    return 0;
}

/// The floor program's peak memory, run as a process of its own; negative when it failed.
double floorRssMb()
{
    const std::string command = "'" + (bench::programFolder() / "bench_screens").string() + "' --floor 2>/dev/null";
    FILE* floor = popen(command.c_str(), "r");
    if (!floor)
        return -1;
    double mb = -1;
    if (std::fscanf(floor, "%lf", &mb) != 1)
        mb = -1;
    return pclose(floor) == 0 ? mb : -1;
}

struct Visit
{
    const char* name;
    /// What changes the screen; its time is part of the first frame's, as a touch is handled in a frame.
    std::function<bool(bench::BenchGame&)> go;
    /// A dialog is closed again with the back key, as a player leaves it.
    const char* dialog = nullptr;
};

bool jump(const char* view, const std::string& parameter = "")
{
    MGF_App::getInstance()->jumpView(view, parameter, 0);
    return true;
}

/// Opens a dialog over the map as the map's own buttons do.
bool overMap(const char* view, const char* parameter)
{
    MapScene* map = MapScene::getInstace();
    Abs_MGF_UI_View* dialog = map ? MGF_Mgr_DynamicView::createView(view, parameter) : nullptr;
    if (dialog)
        map->addChild(dialog, 1);
    return dialog;
}

const std::vector<Visit>& visits()
{
    static const std::string level = std::to_string(kLevel);
    static const std::vector<Visit> all = {
        {"map", [](bench::BenchGame&) { return jump("MapScene"); }},
        {"level_start", [](bench::BenchGame&) { return overMap("GameView_LevelInfo", (level + ",0").c_str()); }},
        {"play", [](bench::BenchGame&) { return jump("GameView_Play", level); }},
        {"map_after_play", [](bench::BenchGame&) { return jump("MapScene"); }},
        {"slots", [](bench::BenchGame& game) { return game.press("LotteryButton") && game.release(); },
         "GameView_Lottery"},
        {"shop", [](bench::BenchGame&) { return overMap("GameView_Market", "0"); }, "GameView_Market"},
        {"friends", [](bench::BenchGame&) { return overMap("GameView_Friends", ""); }, "GameView_Friends"},
        {"mail", [](bench::BenchGame&) { return overMap("GameView_Mail", ""); }, "GameView_Mail"},
        {"farm", [](bench::BenchGame&) { return jump("FarmScene"); }},
        {"map_after_farm", [](bench::BenchGame&) { return jump("MapScene"); }},
        {"menu", [](bench::BenchGame&) { return jump("GameView_MainMenu"); }},
        {"map_from_menu", [](bench::BenchGame&) { return jump("MapScene"); }},
    };
    return all;
}

/// The longest frame, in milliseconds, from the change until the screen has settled; negative when it did not
/// change.
double slowestFrame(bench::BenchGame& game, const Visit& visit)
{
    Clock::time_point start = Clock::now();
    if (!visit.go(game))
        return -1;
    double slowest = 0;
    for (float passed = 0; passed < kSettleSeconds; passed += bench::BenchGame::kFrame) {
        game.frame();
        slowest = std::max(slowest, bench::millisecondsSince(start));
        start = Clock::now();
    }
    return slowest;
}

/// Where the memory peaked: the visit that last raised it, and the textures cached as it settled.
struct Peak
{
    const char* screen = "start";
    double textureMb = 0;
};

/// Every screen in turn; false when one did not come or would not close.
bool visitAll(bench::BenchGame& game, Peak& peak)
{
    double slowest = 0;
    for (const Visit& visit : visits()) {
        const double peakBefore = peakRssMb();
        const double ms = slowestFrame(game, visit);
        if (peakRssMb() > peakBefore)
            peak = {visit.name, double(engine::TextureCache::instance().getCachedTexels()) * 4 / (1 << 20)};
        if (ms < 0) {
            std::fprintf(stderr, "the %s screen did not open\n", visit.name);
            return false;
        }
        slowest = std::max(slowest, ms);
        std::printf("screen_switch_%s_ms %.1f\n", visit.name, ms);
        if (!visit.dialog)
            continue;
        // What the dialog opened itself closes first.
        for (int press = 0; press < kMostBackPresses && MGF_Mgr_DynamicView::getViewWithViewType(visit.dialog);
             ++press) {
            game.pressBack();
            game.wait(1);
        }
        if (MGF_Mgr_DynamicView::getViewWithViewType(visit.dialog)) {
            std::fprintf(stderr, "the back key did not close %s\n", visit.dialog);
            return false;
        }
    }
    std::printf("screen_switch_ms %.1f\n", slowest);
    return true;
}

struct Background
{
    double cpuPercent = 0;
    std::uint64_t framesDrawn = 0;
};

/// The share of one processor that the game takes in the background, run by its own frame loop, and the frames it
/// drew there.
Background inBackground(bench::BenchGame& game)
{
    engine::Application& application = game.application();
    const std::uint64_t drawn = engine::Director::instance().getDrawnFrames();
    application.enterBackground();
    double startCpu = 0;
    Clock::time_point start;
    // The loop runs until it is asked to end, as it is when the player closes the window.
    std::thread timer([&] {
        std::this_thread::sleep_for(kBackgroundSettle);
        startCpu = processorSeconds();
        start = Clock::now();
        std::this_thread::sleep_for(kBackgroundTime);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
    application.loop();
    timer.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {100 * (processorSeconds() - startCpu) / seconds, engine::Director::instance().getDrawnFrames() - drawn};
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--floor") == 0)
        return floorProgram();
    const double floorMb = floorRssMb();
    if (floorMb <= 0) {
        std::fprintf(stderr, "the floor program did not run\n");
        return 1;
    }
    bench::BenchGame game("screens", kWindow, true);
    if (!game.start()) {
        std::fprintf(stderr, "the game did not come to its menu\n");
        return 1;
    }
    bench::BenchGame::halfWay(kLevel);
    Peak peak;
    if (!visitAll(game, peak))
        return 1;
    const double peakMb = peakRssMb();
    std::printf("peak_rss_mb %.1f\n", peakMb);
    std::printf("floor_rss_mb %.1f\n", floorMb);
    std::printf("peak_rss_ratio %.2f\n", peakMb / floorMb);
    std::printf("peak_rss_screen %s\n", peak.screen);
    std::printf("peak_texture_mb %.1f\n", peak.textureMb);
    const Background background = inBackground(game);
    std::printf("background_cpu_percent %.2f\n", background.cpuPercent);
    std::printf("background_frames_drawn %llu\n", static_cast<unsigned long long>(background.framesDrawn));
    return 0;
}
