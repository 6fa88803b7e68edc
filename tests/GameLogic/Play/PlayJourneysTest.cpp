// Whole levels played by touch, with the game's own board host: extra moves, every booster, a boss duel and the
// boosters chosen before a level.

#include "GameLogic/App/GameBoardHost.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "GameLogic/Common/Abs_GameDialog.h"
#include "GameLogic/Model/GameConfig_Play.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Play/BattleScoreLayer.h"
#include "GameLogic/Play/BuyMovesLayer.h"
#include "GameLogic/Play/GameView_Play.h"
#include "GameLogic/Play/GameWidget_ChessboardBar_boss.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropButton.h"
#include "GameLogic/Play/GameWidget_PropSelector.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/Tool.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_UI_Helper.h"
#include "tests/GameLogic/Play/PlayFixture.h"
#include "tests/support/TestPlayer.h"

#include <gmock/gmock.h>

namespace {

// Every journey runs the real play screen on the test's manual clock. Touches go in through the
// event dispatcher, and results are read back from the view, the player's stock and the posts
// recorded here. Nothing moves between calls to advance, so each check sees the state at the
// moment it names.
class PlayJourneysTest : public test::PlayFixture
{
protected:
    // Higher than the fixture's ten map points, so openLevelsUpTo lays out points 1 to 12 again
    // and adds records for levels 3 to 12 to the two that exist.
    static constexpr int kEveryBoosterUnlocked = 12;

    PlayJourneysTest()
    {
        // The application seeds the board's refill from the clock; these journeys play the same boards every run.
        MGF_Helper::rndSeed(1);
        // A static outlives a single test, so it is set back to zero before each journey.
        GameConfig_Play::s_fUserCheckPoint = 0;
        ConfigData::getInstance()->initConfig();
        BoardHost::install(&m_host);
        // Far enough on the map for every booster to be unlocked.
        openLevelsUpTo(kEveryBoosterUnlocked);
        // The node is the key under which all three listeners are registered, so one removal by
        // that key drops them together.
        m_listener = engine::Node::create();
        for (const char* name : {"notify_chessboard_boss_change", "notify_chessboard_end_hit_boss_ani",
                                 "notify_chessboard_after_hit_boss_ani"})
            app().addNotifyListener(name, m_listener.get(), [this, name](engine::Object*, const std::string& text) {
                // Stored as name, colon, text. A post without text therefore ends in the colon,
                // and the counts in the boss duel rely on that.
                posts.push_back(std::string(name) + ":" + text);
            });
    }
    ~PlayJourneysTest() override
    {
        // The listeners write to posts through this, and the host is installed by address. Both
        // have to be detached here, while the members still exist and before the base fixture is
        // torn down.
        app().removeNotifyListener(m_listener.get());
        BoardHost::install(nullptr);
    }

    // Puts the play screen in as the root content and gives it a tenth of a second to appear. The
    // cast yields null when another screen came up, so callers assert on the result before using
    // it.
    GameView_Play* open(const std::string& parameter)
    {
        app().m_pRootLayer->setContentView("GameView_Play", parameter, 0);
        advance(0.1f);
        return dynamic_cast<GameView_Play*>(screen());
    }
    // Replaces the whole stock rather than adding to it, so a test owns exactly the tools it
    // lists. The second number of each is the count that owned() reports.
    static void own(std::initializer_list<Tool> tools)
    {
        auto& owned = GameData::getInstance()->GetUserData()->tools;
        owned.clear();
        for (const Tool& tool : tools)
            owned.push_back(std::make_shared<Tool>(tool));
    }
    // Tells a tool used up from one never held: an entry with none left gives 0, a missing entry
    // gives -1.
    static int owned(int id)
    {
        const Tool* tool = GameData::getInstance()->getToolFromUserData(id);
        return tool ? tool->num : -1;
    }
    /// A booster can set off a chain of specials that runs for more than fifteen seconds before the board is free.
    static constexpr int kLongestChainFrames = 60 * 60;

    // Runs frame by frame until the board accepts a finger. It gives up without a word after 3600
    // frames, one minute of game time, so a board that hangs shows in the checks that follow.
    void settle(GameView_Play& view)
    {
        for (int frame = 0; frame < kLongestChainFrames && !view.getBoard()->isPlayerOperatingMode(); ++frame)
            advance(1.f / 60);
    }
    // True once the result or the offer of more moves is up, false when 200 tries did not get
    // there.
    bool playUntilADialog(GameView_Play& view) { return playHintsUntil(view, &levelEnded); }
    GameWidget_PropButton* button(GameView_Play& view, int id)
    {
        for (GameWidget_PropButton* b : view.getPropBoxs()->getButtons())
            if (b->getPropID() == id)
                return b;
        return nullptr;
    }
    // Matches the whole recorded string, text included, so the same notification with another text
    // is not counted.
    int count(const std::string& post) const { return int(std::count(posts.begin(), posts.end(), post)); }

    GameModel m_gameModel;
    tillerhaven::GameBoardHost m_host;
    std::vector<std::string> posts;
    engine::Ptr<engine::Node> m_listener;
};

// With 999 of each goal required the level cannot be won in the moves given, so spending them
// leads to the offer and not to a win. The one extra-moves tool in stock pays for the offer.
TEST_F(PlayJourneysTest, OutOfMovesThePlayerTakesFiveMoreAndPlaysOn)
{
    own({{BuyMovesLayer::kExtraMovesTool, 1, 0}});
    GameView_Play* view = open("2");
    ASSERT_NE(view, nullptr);
    advance(3.5f);
    for (GameModel_ItemGoal& goal : view->getModel()->m_vGoals)
        goal.required = 999;
    ASSERT_TRUE(playUntilADialog(*view));
    auto* offer = dynamic_cast<Abs_GameDialog*>(MGF_Mgr_DynamicView::getViewWithViewType("BuyMovesLayer"));
    ASSERT_NE(offer, nullptr);
    advance(0.5f);
    ASSERT_TRUE(tap(offer->getLayout(), "BuyMoves"));
    advance(1);
    EXPECT_EQ(owned(BuyMovesLayer::kExtraMovesTool), 0);
    EXPECT_EQ(view->getModel()->getPlaySteps(), 5);
    // The level goes on by touch until the five are spent too.
    EXPECT_TRUE(playUntilADialog(*view));
    EXPECT_EQ(view->getModel()->getPlaySteps(), 0);
    // Neither running out the first time nor spending the five has cost a life by the time the
    // second dialog shows.
    EXPECT_EQ(lives(), kLives);
}

TEST_F(PlayJourneysTest, EveryBoosterIsTappedConfirmedAndSpent)
{
    // Tools 2 to 5 are left out because they are chosen before a level, not during it.
    const int ids[] = {1, 6, 7, 8, 9, 10};
    own({{1, 1, 0}, {6, 1, 0}, {7, 1, 0}, {8, 1, 0}, {9, 1, 0}, {10, 1, 0}});
    GameView_Play* view = open("80");
    ASSERT_NE(view, nullptr);
    advance(3.5f);
    ASSERT_NE(view->getPropBoxs(), nullptr);
    ASSERT_EQ(view->getPropBoxs()->getButtons().size(), 6u);
    for (const int id : ids) {
        SCOPED_TRACE(id);
        // The booster before may still be setting off specials, and the board has to be free
        // before the next one is tapped.
        settle(*view);
        GameWidget_PropButton* booster = button(*view, id);
        ASSERT_NE(booster, nullptr);
        EXPECT_EQ(booster->getPropCount(), 1);
        tap(*booster);
        advance(0.5f);
        // Aimed boosters wait for the player's word; the others go off at once.
        if (view->isSelectorShown()) {
            // The selector takes the place of the booster bar while it is up; the last check of
            // the test sees the bar back.
            EXPECT_FALSE(view->getPropBoxs()->isVisible());
            ASSERT_TRUE(tap(view->getPropSelector()->getLayout(), "btn_ok"));
            advance(0.5f);
        }
        EXPECT_FALSE(view->isSelectorShown());
        EXPECT_EQ(owned(id), 0);
        EXPECT_EQ(booster->getPropCount(), 0) << "the button shows the stock";
        advance(3);
    }
    EXPECT_TRUE(view->getPropBoxs()->isVisible());
}

// Cancelling must leave everything as it was: selector gone, bar back, the one booster still in
// stock.
TEST_F(PlayJourneysTest, TheBackKeyTakesAChosenBoosterBack)
{
    own({{1, 1, 0}});
    GameView_Play* view = open("8");
    advance(3.5f);
    // The tutorial points at the booster and then at the button that confirms it.
    EXPECT_EQ(view->getGuideRect("play_prop_1"), MGF_UI_Helper::getNodeToWorldBox(button(*view, 1)));
    // No button has the id 12, so the guide gets an empty rectangle to point at.
    EXPECT_EQ(view->getGuideRect("play_prop_12"), engine::Rect{});
    tap(*button(*view, 1));
    advance(0.5f);
    ASSERT_TRUE(view->isSelectorShown());
    EXPECT_GT(view->getGuideRect("play_select_prop").size.width, 0);
    view->onKeyBack();
    advance(0.5f);
    EXPECT_FALSE(view->isSelectorShown());
    EXPECT_TRUE(view->getPropBoxs()->isVisible());
    EXPECT_EQ(owned(1), 1);
    EXPECT_EQ(view->getChildByTag(4), nullptr) << "and opens no settings";
}

TEST_F(PlayJourneysTest, ATurnOfTheScreenWhileTheSelectorSlidesInLandsItTheNewWay)
{
    own({{1, 1, 0}});
    GameView_Play* view = open("8");
    advance(3.5f);
    tap(*button(*view, 1));
    // Steps single frames to stop at the first one in which the selector shows. A longer advance
    // could let the slide finish, and the turn would then no longer fall in the middle of it.
    for (int frame = 0; frame < 60 && !view->isSelectorShown(); ++frame)
        advance(1.f / 60);
    ASSERT_TRUE(view->isSelectorShown());
    ASSERT_GT(view->getPropSelector()->getNumberOfRunningActions(), 0u) << "still sliding in";
    view->changeSize(1366, 768, true, 1);
    advance(0.5f);
    const GameWidget_PropSelector& selector = *view->getPropSelector();
    EXPECT_TRUE(selector.isVisible());
    // In the wide layout the selector hangs by the middle of its right edge on the right edge of
    // the view, and is scaled to fill the full height.
    EXPECT_EQ(selector.getAnchorPoint(), (engine::Vec2{1, 0.5f}));
    EXPECT_EQ(selector.getPosition(), (engine::Vec2{view->getContentSize().width, view->getContentSize().height / 2}));
    EXPECT_FLOAT_EQ(selector.getContentSize().height * selector.getScaleY(), view->getContentSize().height);
}

TEST_F(PlayJourneysTest, ABossIsBeatenByTouchWithEachRoundsHitToldOnce)
{
    // An easy duel: most of the boss is gone before the first move.
    m_gameModel.m_vBossPercent = {10, 10, 10};
    GameView_Play* view = open("5_2");
    ASSERT_NE(view, nullptr);
    auto* duel = dynamic_cast<GameWidget_ChessboardBar_boss*>(view->getBar());
    ASSERT_NE(duel, nullptr);
    // The boss and the pig drop in while the numbers wait, and both stand on the meadow once in.
    advance(0.3f);
    EXPECT_FALSE(engine::ui::Widget::find(duel->getLayout(), "con_bar")->isVisible());
    EXPECT_GT(duel->getBoss()->getPositionY(), 0);
    advance(3.2f);
    EXPECT_TRUE(engine::ui::Widget::find(duel->getLayout(), "con_bar")->isVisible());
    EXPECT_FLOAT_EQ(duel->getBoss()->getPositionY(), 0);
    EXPECT_FLOAT_EQ(duel->getRole()->getPositionY(), 0);
    ASSERT_TRUE(playUntilADialog(*view));
    advance(4);
    auto* result = dynamic_cast<BattleScoreLayer*>(MGF_Mgr_DynamicView::getViewWithViewType("BattleScoreLayer"));
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(result->isWon());
    // The text -1 marks the board's call for a hit. Each call must be answered by exactly one end
    // of the hit animation, while the post after the hit comes once in the whole duel.
    const int rounds = count("notify_chessboard_boss_change:-1");
    EXPECT_GT(rounds, 0);
    EXPECT_EQ(count("notify_chessboard_end_hit_boss_ani:"), rounds);
    EXPECT_EQ(count("notify_chessboard_after_hit_boss_ani:"), 1);
    EXPECT_EQ(duel->getBoss()->getShownHp(), 0);
}

TEST_F(PlayJourneysTest, TheBoostersChosenBeforeALevelAreSpentAtEveryStart)
{
    // Five more moves, chosen before the level, twice in stock.
    own({{2, 2, 0}});
    GameView_Play* view = open("2");
    ASSERT_NE(view, nullptr);
    // This count already includes the five extra moves, which is why the plain start at the end
    // has five fewer.
    const int moves = view->getModel()->getPlaySteps();
    EXPECT_EQ(owned(2), 1);
    advance(3.5f);
    // Starts the level again in the same view. The stock goes from 2 to 1 on opening and from 1 to
    // 0 here, and the moves match the first start because the booster was spent again.
    app().postNotify("notify_chessboard_end_play_continue", "2", false);
    advance(0.5f);
    EXPECT_EQ(owned(2), 0);
    EXPECT_EQ(view->getModel()->getPlaySteps(), moves);
    // None left: the next start is a plain one.
    app().postNotify("notify_chessboard_end_play_continue", "2", false);
    advance(0.5f);
    EXPECT_EQ(view->getModel()->getPlaySteps(), moves - 5);
}

} // namespace
