#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameConfig_Play.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Play/GameView_Play.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"
#include "tests/support/TestPlayer.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace {

using testing::Contains;

constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

/// Frames until the overlay shows a step, or the time is up.
bool waitForStep(test::GameHarness& game, float seconds = 10)
{
    for (float waited = 0; waited < seconds; waited += 0.1f) {
        if (GuideScene::getInstance() && GuideScene::getInstance()->isVisible())
            return true;
        game.wait(0.1f);
    }
    return false;
}

/// The levels, where an installed game keeps them.
void installLevels(const test::GameHarness& game)
{
    std::ifstream levels(test::buildFolder() / "res" / "map.db", std::ios::binary);
    std::stringstream bytes;
    bytes << levels.rdbuf();
    game.dataFolder().write("game_cfg/map.db", bytes.str());
}

// A new player who does only what the tutorial shows: it walks them into their first swap, lets go, and meets them
// again on the map once the level is won.
TEST(GuideJourneyTest, ANewPlayerIsShownTheFirstLevelAndLetGoAfterTheFirstSwap)
{
    // Test builds' corner buttons end the level at once.
    GameConfig_Play::s_bIsGM = true;
    struct Reset
    {
        ~Reset() { GameConfig_Play::s_bIsGM = false; }
    } reset;
    test::GameHarness game;
    game.wait(kUntilMenu);
    installLevels(game);
    ASSERT_NE(GuideScene::getInstance(), nullptr) << "start-up makes the overlay";
    EXPECT_FALSE(GuideScene::getInstance()->isVisible());
    ASSERT_TRUE(game.tap("PlayButton"));
    ASSERT_TRUE(waitForStep(game));
    GuideScene& guide = *GuideScene::getInstance();
    EXPECT_EQ(guide.getGuideId(), 101);
    for (int step = 1; step <= 2; ++step) {
        EXPECT_EQ(guide.getStep(), step);
        game.wait(3);
        ASSERT_TRUE(game.tap("GuideButton")) << "step " << step;
        // The button's step change goes at the next tick.
        game.wait(0.5f);
        ASSERT_TRUE(waitForStep(game));
    }
    EXPECT_EQ(guide.getStep(), 3);
    EXPECT_TRUE(guide.isHolesPass()) << "the swap is the player's to make";
    auto* play = dynamic_cast<GameView_Play*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"));
    ASSERT_NE(play, nullptr);
    GameModel_Chessboard& model = *play->getModel();
    ASSERT_TRUE(model.findCanRemove());
    const auto tip = model.m_vTips[0];
    test::TestPlayer(*play->getBoard(), GameView_Play::kCellSize).swap(tip[1], tip[2], tip[0]);
    game.wait(4);
    EXPECT_FALSE(GameData::getInstance()->inGuide);
    EXPECT_FALSE(guide.isVisible());
    EXPECT_THAT(GameData::getInstance()->getGuideIndex(), Contains(101));
    EXPECT_FALSE(model.isEndPlay()) << "the guide is over long before its level";

    // Won, and back on the map: the first unlock is explained before the map moves on.
    ASSERT_TRUE(game.tap("CheatWin"));
    game.wait(8);
    ASSERT_TRUE(game.tap("NextButton"));
    game.wait(1);
    ASSERT_TRUE(waitForStep(game));
    EXPECT_EQ(guide.getGuideId(), 2);
    game.wait(3);
    ASSERT_TRUE(game.tap("GuideButton"));
    game.wait(2);
    EXPECT_FALSE(GameData::getInstance()->inGuide);
    EXPECT_THAT(GameData::getInstance()->getGuideIndex(), Contains(2));
}

} // namespace
