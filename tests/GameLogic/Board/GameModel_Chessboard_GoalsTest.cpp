/*
 * Checks how a level is scored and ended: moves left, progress towards the stars, the harvest
 * after the goals are met, and boss levels, where goal counts work as damage. Models are loaded
 * from short row texts, and the done counters are then set directly instead of playing. Asking for
 * the harvest mode is not a plain read: the first call after the goals are met changes the play
 * state.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

/// Loads a level from its row texts: description, goals, then empty rule columns and a board of `side`.
bool load(GameModel_Chessboard& model, const std::string& description, const std::string& goals)
{
    return model.loadMapRow(1, {description, goals, "", "", "1,0,1,2,0,1,3,0,1,4,0,1", "", "", "", ""});
}

} // namespace

TEST(Goals, MovesAndTheWeakPlayerWarning)
{
    // A fusion piece beside a clean 6 fuses on every swap, and every swap counts.
    GameModel_Chessboard model;
    // The bottom row is 10 and 6 and the top row is 1 and 2, so the swap at (0,0) to the right
    // pairs the fusion piece with the 6.
    ASSERT_TRUE(model.loadMapRow(1, {"0,2,20,30,60,90", "1,0,10", "", "", "", "", "", "", "10,0,6,0,1,0,2,0"}));
    model.add_playSteps(5);
    for (int i = 0; i < 22; ++i)
        ASSERT_EQ(model.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::Fusion);
    // 20 + 5 moves less 22 swaps leave 3, and 3 of 25 is 12 percent.
    EXPECT_EQ(model.getPlaySteps(), 3);
    EXPECT_TRUE(model.isPlayerWeak());
    EXPECT_EQ(model.getPlayStepPer(), 12);
    // Play is over after this call although 3 moves were left and no goal was met.
    model.resetPerGoalSteps();
    EXPECT_TRUE(model.isEndPlay());

    GameModel_Chessboard none;
    // No level was loaded, so both the moves left and their total are 0.
    EXPECT_EQ(none.getPlayStepPer(), 0) << "no moves at all divide by nothing";
    ASSERT_TRUE(load(none, "0,5,5,30,60,90", "1,0,10"));
    EXPECT_FALSE(none.isPlayerWeak()) << "short levels never warn";
}

TEST(Goals, ProgressWithinTheStarBands)
{
    // The goals need 10 + 30 = 40 pieces. In the first case 15 are done, 37 percent in whole
    // numbers; that is 7 of the 30 points between 30 and 60, so 23. In the third, 40 percent is 10
    // of the 60 points between 30 and 90, so 16, and the equal marks of 30 put it straight into
    // band 2.
    struct Case
    {
        const char* stars;
        int done1, done2, band, result;
    } cases[] = {
        {"30,60,90", 10, 5, 1, 23}, {"30,60,90", 10, 28, 3, 475}, {"30,30,90", 10, 6, 2, 16},
        {"30,60,90", 0, 0, 0, 0},   {"30,60,90", 20, 50, 3, 875},
    };
    for (const Case& c : cases) {
        GameModel_Chessboard model;
        ASSERT_TRUE(load(model, std::string("0,5,20,") + c.stars, "1,0,10,2,0,30"));
        model.m_vGoals[0].done = uint16_t(c.done1);
        model.m_vGoals[1].done = uint16_t(c.done2);
        int band = -1;
        EXPECT_EQ(model.getProgressPer(band), c.result) << c.stars << " " << c.done1 << "+" << c.done2;
        EXPECT_EQ(band, c.band);
    }
}

TEST(Goals, NormalLevelsEndWhenTheMovesDoAndHarvestTheRest)
{
    test::RecordingHost host;
    GameModel_Chessboard model;
    ASSERT_TRUE(load(model, "0,5,3,30,60,90", "1,0,10"));
    EXPECT_EQ(model.getPlayState(), 1);
    EXPECT_EQ(model.isHarvestMode(), 0);
    model.m_vGoals[0].done = 10;
    EXPECT_FALSE(model.isEndPlay()) << "goals met with moves left: play on";
    // The answer 2 is given once, at the change to harvest, and sends the notification. Later
    // calls answer 1, and the notification count is still one at the end.
    EXPECT_EQ(model.isHarvestMode(), 2);
    EXPECT_EQ(host.notifications,
              (std::vector<std::string>{"notify_chessboard_finish_goal|info_play/info_finish_goal"}));
    EXPECT_EQ(model.isHarvestMode(), 1);
    EXPECT_EQ(model.getPlayState(), 3);
    int mapId = 0, stars = 0, percent = 0;
    std::vector<GameModel_ItemGoal> goals;
    EXPECT_TRUE(model.getPlayResult(mapId, stars, percent, goals));
    EXPECT_EQ(mapId, 1);
    EXPECT_EQ(stars, 3);
    EXPECT_EQ(percent, 100);
    EXPECT_EQ(goals.size(), 1u);
    EXPECT_EQ(host.notifications.size(), 1u);
}

TEST(Goals, BossLevelsFightHitPoints)
{
    test::RecordingHost host;
    host.percents = {60, 80, 100};
    GameModel_Chessboard model;
    // The difficulty is set before loading and picks an entry of host.percents. Entry 0 is 60, so
    // 60 percent of the 1000 hit points have to be fought and 400 are given as a head start.
    model.setPKDifficulty(0);
    ASSERT_TRUE(load(model, "0,5,3,30,60,90,1000,4", "1,0,300,2,0,300"));
    EXPECT_EQ(model.getBossHeadStart(), 400);
    model.m_vGoals[0].done = 250;
    model.m_vGoals[1].done = 250;
    int current = 0, maximum = 0, left = 0, stars = 0, percent = 0;
    // 1000 - 400 - 250 - 250 leaves 100 hit points, which is 10 percent.
    model.getBossHp(current, maximum);
    EXPECT_EQ(current, 100);
    EXPECT_EQ(maximum, 1000);
    model.getBossInfo(left, stars, percent);
    EXPECT_EQ(left, 100);
    EXPECT_EQ(percent, 10);
    EXPECT_EQ(stars, 3) << "score 90 + 3 moves x 10";
    EXPECT_FALSE(model.isWin());
    // 400 + 300 + 450 is more than 1000. Even if the second count were held to its required 300,
    // the sum would reach 1000.
    model.m_vGoals[0].done = 300;
    model.m_vGoals[1].done = 450;
    EXPECT_TRUE(model.isWin());
    EXPECT_TRUE(model.isEndPlay());
    EXPECT_EQ(model.isHarvestMode(), 2);
    EXPECT_TRUE(host.notifications.empty()) << "bosses have no harvest";

    GameModel_Chessboard unknown;
    // The table has entries 0 to 2, so 7 finds none.
    unknown.setPKDifficulty(7);
    ASSERT_TRUE(load(unknown, "0,5,3,30,60,90,1000,4", "1,0,300"));
    EXPECT_EQ(unknown.getBossHeadStart(), 0) << "a difficulty the table lacks means the whole boss";
    // A single goal takes the whole 1000.
    unknown.cheat(nullptr, 1);
    EXPECT_EQ(unknown.m_vGoals[0].done, 1000);
}

TEST(Goals, CheatAndCombos)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(load(model, "0,5,3,30,60,90,1000,4", "1,0,300,2,0,300,3,0,300"));
    model.cheat(nullptr, 2);
    EXPECT_EQ(model.m_vGoals[0].done, 0);
    model.cheat(nullptr, 1);
    // 1000 over three goals is rounded up to 334. With 333 each the sum would be 999 and the boss
    // would keep one hit point.
    EXPECT_EQ(model.m_vGoals[2].done, 334);
    GameModel_Chessboard empty;
    // With no goals there is nothing to share the hit points among, and the call must not divide
    // by their number.
    empty.cheat(nullptr, 1);
    EXPECT_EQ(empty.getCombInfo(), 0);
}
