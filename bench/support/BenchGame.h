#pragma once

#include "GameLogic/App/GameApplication.h"
#include "engine/app/Application.h"
#include "engine/core/Geometry.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine {
class Node;
}

namespace bench {

/// The folder the bench programs and the game's packaged files (its `res`) were built into.
std::filesystem::path programFolder();

/// Wall-clock milliseconds since `start`.
double millisecondsSince(std::chrono::steady_clock::time_point start);

/// The whole game, started headless as the desktop host starts it, in a data folder of its own that goes with it,
/// drawing offscreen (or not at all) at a window size, with frames stepped by the bench program.
class BenchGame
{
public:
    /// The game's frames are this long, however long they take to run.
    static constexpr float kFrame = 1.f / 60;

    BenchGame(const char* name, engine::Size size, bool drawn);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::Application& application() { return *m_application; }

    /// Launches, answers the host's one question at start as the desktop host does, and runs frames until the main
    /// menu's Play button takes a touch. False when the game did not get there.
    bool start();
    /// One frame; when drawn, it ends when GL has finished it, so that its time is the whole frame's.
    void frame();
    /// Frames for that many seconds of game time.
    void wait(float seconds);

    /// A player who has reached that level, past every guide, on a later run of the game: no offer opens by itself.
    static void halfWay(int reached);
    /// The first node of that name, depth-first from the running scene; null when there is none.
    static engine::Node* find(std::string_view name);
    /// A finger down and up on the middle of the named node, a frame after each. False when there is no such node.
    bool tap(std::string_view name);
    /// The finger put down on the middle of the named node and a frame run; false when there is no such node.
    bool press(std::string_view name);
    /// The finger lifted where it went down, without a frame; false when it was not down.
    bool release();
    /// The back key, pressed and released, a frame after each.
    void pressBack();

private:
    std::filesystem::path m_data;
    bool m_drawn;
    tillerhaven::GameApplication m_game;
    std::unique_ptr<engine::Application> m_application;
    std::optional<engine::Vec2> m_finger;
};

} // namespace bench
