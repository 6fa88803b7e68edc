// Screens that come and go leave nothing behind: after rounds of map, level, map the engine holds as many objects
// as it did after the first rounds, which filled the caches. `./check soak` runs a hundred rounds.

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Play/GameView_Play.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/core/Object.h"
#include "engine/core/ReleasePool.h"
#include "tests/soak/SoakSettings.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"
#include "tests/support/TestPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

namespace test {
namespace {

constexpr long kShortRun = 10;
// The levels the rounds play, one after another.
constexpr int kLevels = 6;
// The rounds that fill the caches (pictures, sheets, movements) before the count is taken: one for each level.
constexpr int kWarmRounds = kLevels;
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;
constexpr int kSwaps = 3;

void openScreen(GameHarness& game, const char* name, const std::string& parameter)
{
    MGF_App::getInstance()->jumpView(name, parameter, 0);
    game.wait(3);
    ASSERT_NE(MGF_Mgr_DynamicView::getViewWithViewType(name), nullptr) << name;
}

/// A few swaps on the board, as a player begins a level.
void playALittle(GameHarness& game)
{
    auto* play = dynamic_cast<GameView_Play*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"));
    ASSERT_NE(play, nullptr);
    GameModel_Chessboard& model = *play->getModel();
    for (int swap = 0; swap < kSwaps; ++swap) {
        if (!model.findCanRemove())
            break;
        const auto tip = model.m_vTips[0];
        TestPlayer(*play->getBoard(), GameView_Play::kCellSize).swap(tip[1], tip[2], tip[0]);
        game.wait(2);
    }
}

std::int64_t liveObjects(GameHarness& game)
{
    game.wait(1);
    engine::ReleasePool::instance().drain();
    return engine::Object::liveCount();
}

TEST(RoundsTest, LiveEngineObjectsReturnToTheirLevelAfterRoundsOfMapLevelMap)
{
    const long rounds = soakSetting("SOAK_ROUNDS", kShortRun) + kWarmRounds;
    GameHarness game;
    ASSERT_TRUE(game.isRunning());
    std::filesystem::copy_file(buildFolder() / "res" / "map.db", game.dataFolder().path() / "game_cfg" / "map.db",
                               std::filesystem::copy_options::overwrite_existing);
    MGF_Helper::rndSeed(1);
    game.wait(kUntilMenu);
    std::int64_t level = 0;
    std::int64_t highest = 0;
    for (long round = 1; round <= rounds; ++round) {
        SCOPED_TRACE(round);
        openScreen(game, "MapScene", "");
        openScreen(game, "GameView_Play", std::to_string(1 + round % kLevels));
        playALittle(game);
        openScreen(game, "MapScene", "");
        const std::int64_t live = liveObjects(game);
        if (round == kWarmRounds)
            level = live;
        highest = std::max(highest, live);
    }
    const std::int64_t last = liveObjects(game);
    std::cout << "rounds " << rounds << ", live objects after the warm rounds " << level << ", at the end " << last
              << ", highest " << highest << "\n";
    EXPECT_LE(last, level) << "objects left behind by " << rounds - kWarmRounds << " rounds";
}

} // namespace
} // namespace test
