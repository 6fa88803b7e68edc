// A real window under a virtual X display takes a real click.
//
// The test runs this same program again, inside xvfb-run, as a probe that opens a window and writes down the touches
// it hears; xdotool clicks into that window. Without Xvfb or xdotool the test is skipped.

#include "engine/app/Application.h"
#include "engine/app/ApplicationHooks.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

using engine::Director;

namespace {

constexpr const char* kJournalVariable = "WINDOW_PROBE_JOURNAL";
constexpr const char* kProbeTitle = "Tillerhaven window probe";
/// The probe gives up after this many frames without a click, so that a lost click cannot hang the test.
constexpr std::uint64_t kGiveUpFrames = 1200;

bool installed(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

std::string selfPath()
{
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

/// Opens the window, writes every touch it hears to the journal and ends once a touch has ended.
class Probe : public engine::ApplicationHooks
{
public:
    explicit Probe(std::string journal) : m_journal(std::move(journal)) {}

    bool onLaunched(engine::Application& application) override
    {
        Director::instance().setDesignResolutionSize({540, 960}, engine::ResolutionPolicy::ShowAll);
        auto* scene = engine::Scene::create();
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* touch, engine::Event*) {
            write("began", touch->getLocation());
            return true;
        };
        listener->onTouchEnded = [this, &application](engine::Touch* touch, engine::Event*) {
            write("ended", touch->getLocation());
            application.exit();
        };
        Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene);
        scene->schedule(
            [&application](float) {
                if (Director::instance().getTotalFrames() > kGiveUpFrames)
                    application.exit();
            },
            0, "give up");
        // Named only once frames run, so that the click cannot come before the window listens.
        scene->scheduleOnce([&application](float) { SDL_SetWindowTitle(application.getWindow(), kProbeTitle); }, 0,
                            "ready");
        Director::instance().runWithScene(scene);
        return true;
    }

private:
    void write(const char* what, engine::Vec2 at)
    {
        std::ofstream(m_journal, std::ios::app) << what << ' ' << std::lround(at.x) << ',' << std::lround(at.y) << ' ';
    }

    std::string m_journal;
};

} // namespace

// Run only by the test below, inside the virtual display.
TEST(WindowProbe, DISABLED_OpenAndListen)
{
    const char* journal = std::getenv(kJournalVariable);
    ASSERT_NE(journal, nullptr);
    Probe probe(journal);
    engine::LaunchOptions options;
    options.title = "starting";
    options.windowSize = {270, 480};
    engine::Application application(probe, options);
    EXPECT_EQ(application.run(), 0);
}

TEST(WindowClickTest, AClickArrivesAsATouchAtItsDesignPosition)
{
    if (!installed("xvfb-run") || !installed("xdotool"))
        GTEST_SKIP() << "Xvfb or xdotool is not installed: no window to click";
    test::TempFolder folder;
    const std::string journal = (folder.path() / "journal").string();
    // Half the design's size: the point (100, 120) from the top left is (200, 720) in design units, y up.
    const std::string script =
        "\"$0\" --gtest_filter=WindowProbe.DISABLED_OpenAndListen --gtest_also_run_disabled_tests >\"$1.log\" 2>&1 &"
        " probe=$!;"
        " window=$(xdotool search --sync --onlyvisible --name \"$2\" | head -n 1);"
        " xdotool mousemove --window \"$window\" 100 120 click 1;"
        " wait $probe";
    // The probe's leaks are the X, bus and GL libraries': memory they take once and never give back.
    const std::string command = "ASAN_OPTIONS=detect_leaks=0 " + std::string(kJournalVariable) + "='" + journal +
                                "' xvfb-run -a -s '-screen 0 800x1000x24' sh -c '" + script + "' '" + selfPath() +
                                "' '" + journal + "' '" + kProbeTitle + "'";
    const int status = std::system(command.c_str());
    std::ifstream log(journal + ".log");
    const std::string probeLog((std::istreambuf_iterator<char>(log)), {});
    EXPECT_EQ(status, 0) << probeLog;
    std::ifstream read(journal);
    const std::string touches((std::istreambuf_iterator<char>(read)), {});
    EXPECT_EQ(touches, "began 200,720 ended 200,720 ") << probeLog;
}
