// Rules that live only in the board view's phases and animation callbacks, played through whole rounds.
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_NotificationMessage_Request.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/animation/Bone.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "tests/GameLogic/BoardView/BoardViewFixture.h"
#include "tests/support/Paths.h"

#include <algorithm>

namespace {

using test::BoardViewFixture;

using GameWidget_ChessboardRulesTest = BoardViewFixture;

// Swapping (2, 2) up makes a row of three 2s along the top, the leftmost of them under a sky lock.
constexpr const char* kLockedRun = R"(
    1 2@ 4 2 3
    3 4  2 5 1
    5 1  3 4 3
    4 5  1 3 5
)";

// No swap anywhere makes a line, and no reshuffle of three kinds on four cells can.
constexpr const char* kStuck = R"(
    1 2
    3 1
)";

// Counts the recorded posts that begin with a name. A post is kept as its name, a colon and its
// parameter, so a prefix match finds it whatever the parameter. A name that is itself the start of
// a longer one would count both, so pass the full name.
int hitsCounted(const std::vector<std::string>& posts, const std::string& name)
{
    return int(std::count_if(posts.begin(), posts.end(), [&](const std::string& p) { return p.starts_with(name); }));
}

// Rows are counted from the bottom, so the top row of this four-row board is y = 3. The swap puts
// the 2 from (2, 2) at (2, 3), between the locked 2 at (1, 3) and the 2 at (3, 3). The run takes
// the lock off (1, 3), while the piece on that cell must stay a 2.
TEST_F(GameWidget_ChessboardRulesTest, ARunThroughASkyLockBreaksTheLockAndKeepsThePiece)
{
    // A fixed draw for the refill, so that no later cascade happens to take the freed piece.
    MGF_Helper::rndSeed(1);
    load(kLockedRun);
    m_player->swap(2, 2, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_model.getRuleInfo(1, 3)->m_nSkyLock, 0);
    EXPECT_EQ(m_model.getItemInfo(1, 3)->m_nType, 2) << "the locked piece is not removed with its run";
    expectViewAgrees();
}

// The bomb sits in the bottom left corner, away from the run in the top row, so the match itself
// does not take it. It starts one move from zero, and the swap is that move. The round must still
// end with input allowed.
TEST_F(GameWidget_ChessboardRulesTest, ABombThatReachesZeroIsRemovedInTheSameRound)
{
    load(kLockedRun);
    GameModel_ChessItemInfo& bomb = *m_model.getItemInfo(0, 0);
    // The stage carries the countdown: kBombStageFirst + 1 reads as 1. It has to be written before
    // setBombStatus(), and the assertion below proves the setup before anything relies on it.
    bomb.m_nStage = GameModel_ChessItemInfo::kBombStageFirst + 1;
    bomb.setBombStatus(false);
    ASSERT_EQ(bomb.getBoomCountdown(), 1);
    // The bomb was written into the model after load(), so the model is attached again to make the
    // view show it.
    m_board->setModel(&m_model, kCell, kCell);
    m_player->swap(2, 2, 1);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    // Every cell is checked, not just (0, 0), because pieces move and new ones arrive during the
    // refill.
    for (int y = 0; y < m_model.getRows(); ++y) {
        for (int x = 0; x < m_model.getCols(); ++x)
            EXPECT_EQ(m_model.getItemInfo(x, y)->m_bBomb, 0) << "a bomb is left at " << x << "," << y;
    }
    expectViewAgrees();
}

// Kind 102 is answered by the goal for kind 2, and the message repeats the first three numbers of
// that goal. An ordinary kind such as 1 is sent as its bare number. The goal's last number, done,
// starts at 3. Taking five from it must stop at 0 and not run on to -2.
TEST_F(GameWidget_ChessboardRulesTest, ACollectedBombTakesFiveFromItsGoal)
{
    load(kLockedRun);
    m_model.m_vGoals = {{1, 0, 30, 0}, {2, 0, 10, 3}};
    std::vector<std::string> heard;
    MGF_App::getInstance()->addNotifyListener("notify_chessboard_hit_GoalBarItem", m_listener.get(),
                                              [&](engine::Object*, const std::string& text) { heard.push_back(text); });
    m_board->funct_hitGoalItems(102);
    m_board->funct_hitGoalItems(1);
    // Both messages are expected as soon as the calls return, without a step of the clock, and in
    // the order of the hits.
    EXPECT_EQ(heard, (std::vector<std::string>{"2,0,10", "1"}));
    EXPECT_EQ(m_model.m_vGoals[1].done, 0);
}

// An aimed booster takes three steps: setPropOp() arms it, a tap picks the cell, and the "true"
// message confirms it. While it is armed the tap sets the target, which getTouchX() reports, and
// does not start a swap. Only the confirmation locks the board and uses up stock, from 1 to 0
// here.
TEST_F(GameWidget_ChessboardRulesTest, TheShovelDigsOutItsTargetAndTheBoardRefills)
{
    load(kLockedRun);
    m_host.boostersLeft = 1;
    m_board->setPropOp(GameWidget_Chessboard::kPropShovel);
    m_player->tap(0, 0);
    ASSERT_EQ(m_board->getTouchX(), 0);
    // The last argument has the message handled before postNotify() returns, which is why the
    // locked board can be checked on the next line.
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "true", true);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    ASSERT_TRUE(settle());
    EXPECT_EQ(m_host.boostersLeft, 0);
    EXPECT_EQ(m_model.getUsedSteps(), 0) << "a booster is not a move";
    expectViewAgrees();
}

// This booster needs no target and starts no round, so the board is free again at once, without
// settle(). The level is loaded with 3 moves and must show 3 + 5 = 8, announced exactly once.
TEST_F(GameWidget_ChessboardRulesTest, FiveMoreMovesGiveTheBoardBackAndSayHowManyMovesThereAre)
{
    load(kLockedRun, 3);
    m_board->setPropOp(GameWidget_Chessboard::kPropFiveMoves);
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "true", true);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    EXPECT_EQ(m_model.getPlaySteps(), 8);
    EXPECT_EQ(hitsCounted(m_posts, "notify_chessboard_step_change"), 1);
}

/// The harvest sweep with its picture, as the game ships it, or without it: each case loads or drops the sweep's
/// armature itself, whatever an earlier test left in the cache.
class GameWidget_ChessboardHarvestTest : public BoardViewFixture, public testing::WithParamInterface<bool>
{
protected:
    // The path is relative, so it is found only while the build's res folder is among the search
    // paths.
    static constexpr const char* kSweepFile = "play_ani.bundle/play_fx_12.ExportJson";

    // Search paths and the armature cache outlive a single test, so both states are noted before
    // either is changed. EXPECT is used here because a fatal gtest assertion returns from its
    // function, which a constructor does not allow.
    GameWidget_ChessboardHarvestTest()
        : m_searchPaths(engine::files::searchPaths()),
          m_sweepWasLoaded(engine::ArmatureCache::instance().isFileLoaded(kSweepFile))
    {
        engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
        if (GetParam())
            EXPECT_TRUE(engine::ArmatureCache::instance().addFile(kSweepFile));
        else
            engine::ArmatureCache::instance().removeFile(kSweepFile);
    }
    // Puts the cache back first and the search paths last. Reloading the sweep after the "Missing"
    // case needs the res folder that the constructor added, so the other order could fail to find
    // the file.
    ~GameWidget_ChessboardHarvestTest() override
    {
        if (m_sweepWasLoaded)
            engine::ArmatureCache::instance().addFile(kSweepFile);
        else
            engine::ArmatureCache::instance().removeFile(kSweepFile);
        engine::files::setSearchPaths(m_searchPaths);
    }

    std::vector<std::string> m_searchPaths;
    bool m_sweepWasLoaded;
};

// Runs once with the sweep's armature in the cache and once without it, with the same
// expectations. The harvest must therefore do its work on the model and hand the board back even
// when there is no animation to wait for.
TEST_P(GameWidget_ChessboardHarvestTest, MeetingEveryGoalWithMovesLeftSweepsTheHarvestAndPlayGoesOn)
{
    // A level loaded as the game loads one, then given the board of this test: two 2s to collect. The goals are met
    // as the refill asks, in the middle of the round.
    ASSERT_TRUE(m_model.loadMapRow(1, {"0,5,20,30,60,90", "2,0,2", "", "", "1,0,1,2,0,1,3,0,1,4,0,1", "", "", "", ""}));
    test::drawBoard(m_model, kLockedRun);
    GameModel_ChessItemInfo& bomb = *m_model.getItemInfo(0, 0);
    // Five moves on the countdown keep the bomb from running out during the single move played
    // here. If it is plain afterwards, the sweep changed it.
    bomb.m_nStage = GameModel_ChessItemInfo::kBombStageFirst + 5;
    bomb.setBombStatus(false);
    m_model.piece_count_reset();
    m_board->setModel(&m_model, kCell, kCell);
    m_board->setPosition(m_board->getContentSize().width / 2, m_board->getContentSize().height / 2);
    // The run is three 2s long, but the one at (1, 3) is under the sky lock and keeps its piece.
    // Two 2s are collected, which is exactly the goal.
    m_player->swap(2, 2, 1);
    ASSERT_TRUE(settle());
    EXPECT_EQ(hitsCounted(m_posts, "notify_chessboard_finish_goal"), 1);
    // The board is the player's again only once the sweep has crossed it.
    EXPECT_EQ(m_model.getItemInfo(0, 0)->m_bBomb, 0) << "the sweep turns bombs into plain fruit";
    // A piece that is no bomb reports a countdown of -1, so 0 would not do here.
    EXPECT_EQ(m_model.getItemInfo(0, 0)->getBoomCountdown(), -1);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    EXPECT_FALSE(levelOver());
    expectViewAgrees();
}

// testing::Bool() gives false and true, and the naming function turns them into "Missing" and
// "Shown" in the test's name. gtest accepts only letters, digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(SweepPicture, GameWidget_ChessboardHarvestTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Shown" : "Missing"; });

// The round result phase finds neither a move nor a reshuffle that would make one. It plays the
// gathering, gives input back and queues a message. After 67 steps of 0.1 s, 6.7 s in all, the
// board is still held, and two steps later, at 6.9 s, it is free. A change to the gathering's
// length moves these numbers.
TEST_F(GameWidget_ChessboardRulesTest, ABoardWithNoMoveAndNoReshuffleTellsThePlayScreen)
{
    load(kStuck);
    MGF_App* app = MGF_App::getInstance();
    // The message is read from the queue of pending notifications, so leftovers are dropped first.
    // The size check below then counts this round's message alone.
    app->m_arrNotifyPending.clear();
    // The board's clock runs its phases only while input is locked, so the lock has to come before
    // the phase.
    m_board->setGameOperatingMode(false);
    m_board->setGameStatus(GameWidget_Chessboard::kPhaseRoundResult, 0);
    EXPECT_FALSE(m_board->isPlayerOperatingMode());
    step(0.1f, 67);
    EXPECT_FALSE(m_board->isPlayerOperatingMode()) << "the gathering is still running";
    step(0.1f, 2);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    ASSERT_EQ(app->m_arrNotifyPending.size(), 1u);
    EXPECT_EQ(app->m_arrNotifyPending[0]->m_strName, "notify_chessboard_end_nochess");
    EXPECT_EQ(app->m_arrNotifyPending[0]->m_strParam, "0_0");
    app->m_arrNotifyPending.clear();
    expectViewAgrees(); // the failed reshuffle leaves its last arrangement on the board
}

// Here both endings would apply: no moves are left, and the board has no swap that matches. The
// result must win. The failure message is posted once within a second, and nothing waits in the
// queue where the message about a stuck board would be.
TEST_F(GameWidget_ChessboardRulesTest, AFinishedLevelWithoutMovesGoesToItsResultNotToAReshuffle)
{
    load(kStuck, 0);
    MGF_App::getInstance()->postNotify("notify_chessboard_end_hit_boss_ani", "", true);
    step(0.1f, 10);
    EXPECT_EQ(hitsCounted(m_posts, "notify_chessboard_end_play_failure"), 1);
    EXPECT_TRUE(MGF_App::getInstance()->m_arrNotifyPending.empty());
}

// The idle time lies between 2.4 s (24 steps of 0.1 s) and 2.6 s. When it is up, the pieces of the
// first possible move play their hint, and with four moves left the boosters are pointed at as
// well, once.
TEST_F(GameWidget_ChessboardRulesTest, AnIdlePlayerIsShownTheFirstMoveAndLowMovesPointAtTheBoosters)
{
    load(kLockedRun, 4);
    // The move search fills m_vTips, and front() on an empty list would be undefined, so the test
    // stops here if nothing is found.
    ASSERT_TRUE(m_model.findCanRemove());
    std::vector<std::string> heard;
    MGF_App::getInstance()->addNotifyListener("notify_chessboard_do_tips_props_btn", m_listener.get(),
                                              [&](engine::Object*, const std::string&) { heard.push_back("tips"); });
    // Taken as a copy, so that it still names the same cells if the model rebuilds its list while
    // the clock runs.
    const auto tip = m_model.m_vTips.front();
    step(0.1f, 24);
    EXPECT_TRUE(heard.empty()) << "not before the idle time is up";
    step(0.1f, 2);
    // A tip starts with the direction of the swap, followed by x, y pairs. The loop therefore
    // begins at 1 and goes on by two.
    for (size_t i = 1; i + 1 < tip.size(); i += 2)
        EXPECT_EQ(m_model.getItemInfo(tip[i], tip[i + 1])->m_nAniStatus, GameWidget_ChessPiece::kAniHintA) << i;
    EXPECT_EQ(heard.size(), 1u) << "four moves left and little progress";
}

// The step message must come once for the whole round, however many phases the round passes
// through.
TEST_F(GameWidget_ChessboardRulesTest, ARoundMovesARunningTutorialOnOnce)
{
    load(kLockedRun);
    int steps = 0;
    MGF_App::getInstance()->addNotifyListener("notify_guide_step_change", m_listener.get(),
                                              [&](engine::Object*, const std::string&) { ++steps; });
    GameData::getInstance()->inGuide = true;
    m_player->swap(2, 2, 1);
    // The result is kept and the flag cleared before the assertion. A failing ASSERT leaves the
    // test at once, and the flag lives in a singleton that later tests share.
    const bool settled = settle();
    GameData::getInstance()->inGuide = false;
    ASSERT_TRUE(settled);
    EXPECT_EQ(steps, 1);
}

// Zero, a negative number, a word and an empty text must each leave the booster id at 0 and show
// no selector. A real id is then chosen and cancelled, which must leave the pieces as they were
// and the board free.
TEST_F(GameWidget_ChessboardRulesTest, TheBoosterBarChoosesOnlyRealBoostersAndCancellingHidesTheSelector)
{
    load(kLockedRun);
    std::vector<std::string> shown;
    MGF_App::getInstance()->addNotifyListener("notify_chessboard_propchose_show_yes_no", m_listener.get(),
                                              [&](engine::Object*, const std::string& text) { shown.push_back(text); });
    for (const char* payload : {"0", "-3", "shovel", ""}) {
        MGF_App::getInstance()->postNotify("notify_chessboard_prop_chose", payload, true);
        EXPECT_EQ(m_board->getPropId(), 0) << "payload '" << payload << "'";
    }
    EXPECT_TRUE(shown.empty());
    const std::string before = test::pictureOf(m_model);
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_chose", "6", true);
    EXPECT_EQ(m_board->getPropId(), 6);
    // Choosing the booster may have posted to the same listener, so the list is emptied to make
    // front() the answer to the cancel.
    shown.clear();
    MGF_App::getInstance()->postNotify("notify_chessboard_prop_op", "false", true);
    ASSERT_FALSE(shown.empty());
    // The message still names booster 6, although the board's own id reads 0 once the cancel is
    // done.
    EXPECT_EQ(shown.front(), "0_6");
    EXPECT_EQ(m_board->getPropId(), 0);
    EXPECT_TRUE(m_board->isPlayerOperatingMode());
    EXPECT_EQ(test::pictureOf(m_model), before);
}

// Three countdowns are tried on the same cell. At 5 the bomb stays in its normal movement and at 3
// it warns at once. At 1 it is still normal after one frame and warns 0.6 s later.
TEST_F(GameWidget_ChessboardRulesTest, ABombShowsItsDigitAndWarnsWhenClose)
{
    const std::vector<std::string> searchPaths = engine::files::searchPaths();
    // The armature has to be in the cache before the model is attached, because the test reads the
    // digit and the movement from the piece's own armature.
    engine::files::setSearchPaths({(test::buildFolder() / "res").string()});
    const int armature = 1 + GameWidget_ChessPiece::kBombArmatureOffset;
    const std::string file = "play_ani.bundle/" + GameWidget_ChessPiece::armatureName(armature) + ".ExportJson";
    ASSERT_TRUE(engine::ArmatureCache::instance().addFile(file));
    load(kLockedRun);
    const std::string normal = GameWidget_ChessPiece::movementName(armature, 0, GameWidget_ChessPiece::kAniBombNormal);
    const std::string warning = GameWidget_ChessPiece::movementName(armature, 0, GameWidget_ChessPiece::kAniChange);
    struct Case
    {
        int countdown;
        std::string now;
        std::string later;
    };
    for (const Case& c : {Case{5, normal, normal}, Case{3, warning, warning}, Case{1, normal, warning}}) {
        GameModel_ChessItemInfo& bomb = *m_model.getItemInfo(0, 0);
        bomb.m_nType = 1;
        bomb.m_nStage = uint8_t(GameModel_ChessItemInfo::kBombStageFirst + c.countdown);
        bomb.setBombStatus(false);
        ASSERT_EQ(bomb.getBoomCountdown(), c.countdown);
        m_board->setModel(&m_model, kCell, kCell);
        GameWidget_ChessPiece* piece = m_board->getPiece(0, 0);
        ASSERT_TRUE(piece && piece->getArmature());
        MGF_App::getInstance()->postNotify("bomb_cutdown_time_msg", "", true);
        step(kFrame);
        const engine::Sprite* digit = piece->getArmature()->getBone("timeNum")->getDisplay();
        ASSERT_TRUE(digit && digit->getSpriteFrame());
        // The digits lie side by side, 48 points apart, in counting order, so the frame's left
        // edge tells which one is shown: 5 gives 240, 3 gives 144 and 1 gives 48.
        EXPECT_EQ(digit->getSpriteFrame()->getRect().origin.x, 48.f * float(c.countdown)) << c.countdown;
        EXPECT_EQ(piece->getArmature()->getPlayer().getCurrentMovement(), c.now) << c.countdown;
        step(0.1f, 6);
        EXPECT_EQ(piece->getArmature()->getPlayer().getCurrentMovement(), c.later) << c.countdown;
    }
    engine::ArmatureCache::instance().removeFile(file);
    engine::files::setSearchPaths(searchPaths);
}

// static_getRemoveAction() takes the longest wait by reference and raises it when the new action
// ends later. The removal then waits for that long. Each goal flight leaves 0.09 s after the one
// before, so the third ends at 2 * 0.09 + 0.2 = 0.38 s.
TEST_F(GameWidget_ChessboardRulesTest, GoalFlightsTakeOffOneAfterAnotherAndTheWaitCoversTheLast)
{
    load(kLockedRun);
    // A removal phase over an empty removal starts the take-off count afresh.
    m_board->setGameStatus(GameWidget_Chessboard::kPhaseRemove, 0);
    m_board->setGameStatus(0, 0);
    const engine::Vec2 from{100, 100};
    const engine::Vec2 to{1040, 100}; // 940 points off: 0.2 s at the default speed
    float longest = 0;
    // The pointers keep the actions alive, so that the last one's duration can still be read after
    // the loop. That duration includes the wait before take-off.
    std::vector<engine::Ptr<engine::FiniteTimeAction>> flights;
    flights.reserve(3);
    for (int i = 0; i < 3; ++i)
        flights.emplace_back(m_board->static_getRemoveAction(longest, to, from, 1, 0));
    EXPECT_NEAR(longest, 0.38f, 1e-4f);
    EXPECT_NEAR(flights.back()->getDuration(), 0.38f, 1e-4f);

    // A collectable bomb leaves after everything before it, and flies a little longer.
    const float before = longest;
    m_board->static_getRemoveAction(longest, to, from, 101, 0);
    // Three flights have left, so the bomb goes at 0.38 + 3 * 0.09 = 0.65 s. It flies 0.3 s where
    // the others took 0.2 s, and the wait grows to 0.95 s.
    EXPECT_NEAR(longest, before + 3 * 0.09f + 0.3f, 1e-4f);

    // A piece that counts toward no goal shrinks away in place, whatever the count.
    float alone = 0;
    engine::Ptr<engine::FiniteTimeAction> shrink = m_board->static_getRemoveAction(alone, {}, from, 0, 0);
    EXPECT_NEAR(alone, 0.2f, 1e-4f);
    EXPECT_NEAR(shrink->getDuration(), 0.2f, 1e-4f);
}

} // namespace
