// The whole game under a seeded monkey, with the back-end answering, failing, stalling and talking nonsense by
// turns. `./check soak` runs a million events; the tests run a short stretch of the same.

#include "tests/soak/Monkey.h"

#include "GameLogic/Menu/GameView_MainMenu.h"
#include "MGF/Util/MGF_Helper.h"
#include "desktop/StandInHost.h"
#include "engine/scene/Director.h"
#include "network/BaseDefine.h"
#include "platform/HostApi.h"
#include "tests/soak/FaultyBackend.h"
#include "tests/soak/SoakSettings.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

namespace test {
namespace {

using testing::IsEmpty;

constexpr long kShortRun = 20000;
// Long enough for the start to hear the host, load everything and run the bar out.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

/// The desktop's stand-in host, in front of the faulty back-end, installed while this lives.
class HostInFront
{
public:
    explicit HostInFront(const FaultyBackend& backend)
        : m_host(
              {m_folder.path(), backend.url(), false, false, "1.0"},
              [](int id, const std::string& payload) {
                  tillerhaven_post_to_game(std::to_string(id).c_str(), payload.c_str());
              },
              nullptr)
    {
        BaseDefine::setBaseUrlOverride(backend.url());
        m_table = m_host.table();
        tillerhaven_set_host(&m_table);
    }
    ~HostInFront() { tillerhaven_set_host(nullptr); }

private:
    TempFolder m_folder;
    host::StandInHost m_host;
    TillerhavenHost m_table{};
};

/// What the host puts beside the player's data before the first start.
void installLevels(const GameHarness& game)
{
    std::filesystem::copy_file(buildFolder() / "res" / "map.db", game.dataFolder().path() / "game_cfg" / "map.db",
                               std::filesystem::copy_options::overwrite_existing);
}

void report(const Monkey& monkey, const FaultyBackend& backend, int starts)
{
    std::cout << "events " << monkey.events() << ", starts " << starts << ", back-end requests " << backend.requests()
              << " (" << backend.answered() << " answered by it)\n";
    for (const auto& [kind, count] : monkey.kinds())
        std::cout << "  " << kind << ": " << count << "\n";
    std::cout << "screens seen: " << monkey.screens().size() << "\n";
    for (const auto& [screen, count] : monkey.screens())
        std::cout << "  " << count << "  " << screen << "\n";
}

TEST(MonkeyTest, PlaysTheWholeGameAgainstAnUnreliableBackEndAndNeverCrashesMissesOrIsTrapped)
{
    const long events = soakSetting("SOAK_EVENTS", kShortRun);
    const auto seed = static_cast<std::uint32_t>(soakSetting("SOAK_SEED", 1));
    FaultyBackend backend;
    HostInFront host(backend);
    std::vector<std::string> misses;
    // A player who quits comes back to the same data; each start runs until the monkey makes the game quit.
    TempFolder kept;
    std::optional<Monkey> monkey;
    int starts = 0;
    while ((!monkey || monkey->events() < events) && misses.empty() && (!monkey || monkey->problems().empty())) {
        GameHarness game({.onUnexpectedMiss =
                              [&](const std::string& what) {
                                  misses.push_back("after " + std::to_string(monkey ? monkey->events() : 0) +
                                                   " events: " + what);
                              },
                          .startFrom = starts ? kept.path() : std::filesystem::path()});
        ASSERT_TRUE(game.isRunning());
        ++starts;
        installLevels(game);
        MGF_Helper::rndSeed(static_cast<int>(seed + starts));
        game.wait(kUntilMenu);
        if (!monkey)
            monkey.emplace(backend, Monkey::Options{.seed = seed});
        monkey->play(game, events - monkey->events());
        std::filesystem::remove_all(kept.path());
        std::filesystem::copy(game.dataFolder().path(), kept.path(), std::filesystem::copy_options::recursive);
    }
    report(*monkey, backend, starts);
    EXPECT_THAT(monkey->problems(), IsEmpty());
    EXPECT_THAT(misses, IsEmpty());
    EXPECT_GE(monkey->events(), events);
}

} // namespace
} // namespace test
