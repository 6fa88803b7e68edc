#pragma once

#include "GameLogic/App/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/core/Geometry.h"
#include "engine/core/Missing.h"
#include "engine/render/Image.h"
#include "tests/support/WritableFolder.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

namespace test {

/// The whole game, booted headless in a throwaway data folder, on the manual clock, with frames stepped by hand.
///
/// Widgets are found by name, depth-first from the running scene, and touched through the same dispatcher that the
/// window's input goes to, at their place in the world. Anything the game asks for and does not find fails the test,
/// unless the test said it expects it.
class GameHarness
{
public:
    struct Options
    {
        /// In pixels: portrait by default.
        engine::Size frameSize{540, 960};
        /// Draws offscreen, so that `picture` has something to show.
        bool drawn = false;
        /// What happens on a miss the test did not expect; by default the running test fails.
        std::function<void(const std::string& what)> onUnexpectedMiss;
        /// The device's locale; English unless a test asks for another language.
        std::string locale = "en_US";
        /// A data folder that outlives the game, for a test that starts it again on what it saved; by default
        /// a throwaway one.
        std::filesystem::path dataFolder;
        /// Where the manual clock starts; a game started again goes on from where the last one stopped.
        double startTime = 1767225600;
        /// A data folder whose files the game finds in its own as it starts, as after quitting and coming back.
        std::filesystem::path startFrom;
    };

    /// The time of day the manual clock starts at unless the options say otherwise: 2026-01-01 00:00 UTC.
    static constexpr double kStartTime = 1767225600;
    static constexpr float kFrame = 1.f / 60;

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(Options options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// False when the game did not start; the test has failed then.
    bool isRunning() const { return m_launched; }
    engine::Application& application() { return m_application; }
    const WritableFolder& dataFolder() const { return m_folder; }
    /// The folder the game writes to: the one given in the options, or the throwaway one.
    const std::filesystem::path& dataPath() const { return m_dataPath; }

    /// Runs `frames` frames of `dt` seconds, the clock of the day moving with them.
    void step(float dt = kFrame, int frames = 1);
    /// Runs frames until `seconds` have passed.
    void wait(float seconds);

    /// The first node of that name, depth-first from the running scene; null when there is none.
    engine::Node* find(std::string_view name) const;
    /// A finger down and up on the middle of the named node, a frame after each. False, and the test fails, when
    /// there is no such node.
    bool tap(std::string_view name);
    /// A finger down on the middle of the named node, moved by `by` in `steps` frames, and lifted.
    bool drag(std::string_view name, engine::Vec2 by, int steps = 5);
    /// The same at a world position.
    void tapAt(engine::Vec2 world);
    void dragAt(engine::Vec2 world, engine::Vec2 by, int steps = 5);

    /// The back key, pressed and released, a frame after each.
    void pressBack();
    /// The window given a new size in pixels, as a turn of the device or a drag of its edge does, and a frame.
    void resize(engine::Size pixels);

    /// What the screen shows now; empty unless drawn.
    engine::Image picture();

    /// Lets the game miss this one thing; the test fails if it is never missed.
    void expectMissing(engine::MissingKind kind, std::string name);
    /// Every miss so far, as "Kind name".
    const std::vector<std::string>& misses() const { return m_misses; }

private:
    struct Expected
    {
        engine::MissingKind kind;
        std::string name;
        bool seen = false;
    };

    static engine::LaunchOptions launchOptions(const Options& options, const std::filesystem::path& folder);
    static std::filesystem::path useFolder(const Options& options, const WritableFolder& folder);
    void onMiss(engine::MissingKind kind, std::string_view name);
    engine::Vec2 middleOf(std::string_view name) const;

    WritableFolder m_folder;
    Options m_options;
    std::filesystem::path m_dataPath;
    tillerhaven::GameApplication m_game;
    engine::Application m_application;
    std::vector<Expected> m_expected;
    std::vector<std::string> m_misses;
    bool m_launched = false;
};

} // namespace test
