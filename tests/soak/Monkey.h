#pragma once

#include "engine/core/Geometry.h"
#include "tests/soak/FaultyBackend.h"
#include "tests/support/GameHarness.h"

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace test {

/// A seeded monkey over the whole game: it taps buttons and anywhere else, drags, presses back, turns the screen,
/// sends the game to the background and back, moves the clock on by minutes or days, and switches the back-end
/// between answering, failing, stalling and talking nonsense. It writes down every screen it sees, and what went
/// wrong: a screen it could not leave, or the game asking for what is not there.
class Monkey
{
public:
    struct Options
    {
        std::uint32_t seed = 1;
        /// Events without a change of screen after which the monkey tries its way out with the back key and the
        /// buttons it can find; a screen that still does not change then is one it cannot leave.
        long patience = 1500;
        /// Events it may spend on the way out before calling the screen a trap.
        long escapeEvents = 400;
    };

    Monkey(FaultyBackend& backend, Options options);

    /// Plays `events` events on the game, or until a problem is found or the game quits. The count and the
    /// record go on across games, as a player quits and comes back.
    void play(GameHarness& game, long events);

    long events() const { return m_events; }
    /// How often each screen (the views on it, bottom first) was seen.
    const std::map<std::string, long>& screens() const { return m_screens; }
    /// What went wrong, one line each, with the event at which it did.
    const std::vector<std::string>& problems() const { return m_problems; }
    /// Events of each kind.
    const std::map<std::string, long>& kinds() const { return m_kinds; }

    /// The views on screen, bottom first, joined by " > ".
    static std::string screenName();

private:
    void oneEvent();
    void tapAButton();
    void tapAnywhere();
    void drag();
    void turnTheScreen();
    void goAwayAndBack();
    void jumpTheClock();
    void switchTheBackend();
    void openAScreen();
    void wait(int frames);
    void watchForTraps();

    engine::Vec2 anywhere();
    int draw(int low, int high);
    void note(const std::string& kind) { ++m_kinds[kind]; }
    void problem(const std::string& what);

    GameHarness* m_game = nullptr;
    FaultyBackend& m_backend;
    Options m_options;
    std::mt19937 m_random;
    long m_events = 0;
    std::map<std::string, long> m_screens;
    std::map<std::string, long> m_kinds;
    std::vector<std::string> m_problems;
    std::string m_lastScreen;
    long m_sameSince = 0;
};

} // namespace test
