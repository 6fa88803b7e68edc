/*
 * Boots the whole game inside a test process and drives it frame by frame. Construction prepares
 * the data folder, the clock and the miss handler, launches the application and runs the first
 * frame. After that the waits, touches, back key and resize all move the game on through `step`,
 * which keeps the clock and the application together. Misses reported by the engine arrive in
 * `onMiss`, and the destructor fails expectations that were never met. The director, clock,
 * handler and file paths are shared by the process, so only one harness may live at a time.
 */
#include "tests/support/GameHarness.h"

#include "desktop/GameFiles.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Capture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <cmath>

namespace test {

namespace {

constexpr int kTouchId = 0;

engine::Director& director()
{
    return engine::Director::instance();
}

} // namespace

engine::LaunchOptions GameHarness::launchOptions(const Options& options, const std::filesystem::path& folder)
{
    engine::LaunchOptions launch;
    launch.windowSize = options.frameSize;
    launch.headless = true;
    launch.drawOffscreen = options.drawn;
    launch.dataFolder = folder;
    launch.resourceFolder = buildFolder() / "res";
    launch.locale = options.locale;
    return launch;
}

// Runs in the constructor's initialiser list, so `m_folder` and `m_options` must stay declared
// before `m_dataPath`, and that before `m_application`. A folder from the options also has to be
// made the engine's writable and search path here.
std::filesystem::path GameHarness::useFolder(const Options& options, const WritableFolder& folder)
{
    if (options.dataFolder.empty())
        return folder.path();
    engine::files::setWritablePath(options.dataFolder.string());
    engine::files::setSearchPaths({engine::files::writablePath()});
    return options.dataFolder;
}

GameHarness::GameHarness(Options options)
    : m_options(std::move(options)), m_dataPath(useFolder(m_options, m_folder)),
      m_application(m_game, launchOptions(m_options, m_dataPath))
{
    director().reset();
    if (!m_options.startFrom.empty())
        std::filesystem::copy(m_options.startFrom, m_dataPath,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    // As the host does, the game's configuration and levels are put where the game reads them and a package may
    // replace them.
    std::string error;
    EXPECT_TRUE(host::GameFiles(buildFolder() / "res", m_dataPath).install({"game.cfg", "map.db"}, error)) << error;
    // Clock and miss handler are set before the launch, so that startup already runs on the chosen
    // time and its misses are recorded. A test can call `expectMissing` only after this
    // constructor, so a miss during startup needs `onUnexpectedMiss` instead.
    engine::clock::setManual(m_options.startTime);
    engine::setMissingHandler([this](engine::MissingKind kind, std::string_view name) { onMiss(kind, name); });
    m_launched = m_application.launch();
    EXPECT_TRUE(m_launched) << "the game did not start";
    // The first scene takes over at the start of the first frame.
    if (m_launched)
        step();
}

GameHarness::~GameHarness()
{
    for (const Expected& expected : m_expected)
        EXPECT_TRUE(expected.seen) << "expected a missing " << engine::missingKindName(expected.kind) << " \""
                                   << expected.name << "\", but nothing was missed";
    // The handler captured `this`, so it has to go before the members do.
    engine::setMissingHandler({});
    engine::clock::useSystemClock();
}

void GameHarness::onMiss(engine::MissingKind kind, std::string_view name)
{
    const std::string what = std::string(engine::missingKindName(kind)) + " " + std::string(name);
    m_misses.push_back(what);
    // Kind and name must both match exactly. An expectation goes on covering later misses of the
    // same thing, and the miss is listed in `m_misses` either way.
    for (Expected& expected : m_expected)
        if (expected.kind == kind && expected.name == name) {
            expected.seen = true;
            return;
        }
    if (m_options.onUnexpectedMiss)
        m_options.onUnexpectedMiss(what);
    else
        ADD_FAILURE() << "the game missed " << what;
}

void GameHarness::expectMissing(engine::MissingKind kind, std::string name)
{
    m_expected.push_back({kind, std::move(name)});
}

void GameHarness::step(float dt, int frames)
{
    for (int i = 0; i < frames; ++i) {
        // What loads in the background is done by the next frame, however fast the frames run here.
        engine::TextureCache::instance().waitForLoads();
        engine::ArmatureCache::instance().waitForLoads();
        // The clock moves first, so the frame already sees the time it ends at.
        engine::clock::advance(dt);
        m_application.frame(dt);
    }
}

void GameHarness::wait(float seconds)
{
    // Rounds up to whole frames: 0.11 seconds is 6.6 frames, so 7 are run.
    step(kFrame, static_cast<int>(std::ceil(seconds / kFrame)));
}

engine::Node* GameHarness::find(std::string_view name) const
{
    engine::Scene* scene = director().getRunningScene();
    return scene ? scene->findDescendant(name) : nullptr;
}

// The node must exist; `tap` and `drag` check that before they call this.
engine::Vec2 GameHarness::middleOf(std::string_view name) const
{
    const engine::Rect box = find(name)->getWorldBoundingBox();
    return {box.midX(), box.midY()};
}

bool GameHarness::tap(std::string_view name)
{
    if (!find(name)) {
        ADD_FAILURE() << "no node named \"" << name << "\" to tap";
        return false;
    }
    tapAt(middleOf(name));
    return true;
}

bool GameHarness::drag(std::string_view name, engine::Vec2 by, int steps)
{
    if (!find(name)) {
        ADD_FAILURE() << "no node named \"" << name << "\" to drag";
        return false;
    }
    dragAt(middleOf(name), by, steps);
    return true;
}

void GameHarness::tapAt(engine::Vec2 world)
{
    director().getEventDispatcher().touchBegan(kTouchId, world);
    // A frame between down and up lets the game handle each on its own.
    step();
    director().getEventDispatcher().touchEnded(kTouchId, world);
    step();
}

void GameHarness::pressBack()
{
    director().getEventDispatcher().keyPressed(engine::KeyCode::Back);
    step();
    director().getEventDispatcher().keyReleased(engine::KeyCode::Back);
    step();
}

void GameHarness::resize(engine::Size pixels)
{
    director().setFrameSize(pixels);
    m_game.onResized(pixels);
    step();
}

void GameHarness::dragAt(engine::Vec2 world, engine::Vec2 by, int steps)
{
    engine::EventDispatcher& touches = director().getEventDispatcher();
    touches.touchBegan(kTouchId, world);
    step();
    steps = std::max(1, steps);
    for (int i = 1; i <= steps; ++i) {
        // Each point is measured from the start, so rounding does not add up. A drag by 100 in 5
        // steps goes to 20, 40, 60, 80 and 100, and takes 7 frames with the press and the lift.
        touches.touchMoved(kTouchId, world + by * (static_cast<float>(i) / static_cast<float>(steps)));
        step();
    }
    touches.touchEnded(kTouchId, world + by);
    step();
}

engine::Image GameHarness::picture()
{
    return engine::capture::screen();
}

} // namespace test
