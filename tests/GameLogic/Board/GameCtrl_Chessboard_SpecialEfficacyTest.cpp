/*
 * Checks the order in which removals are handed out as special steps, and how bombs count down, go
 * off and choose a goal. The step iterator needs a reset before its first pass, and the countdown
 * needs one between rounds. Bombs are laid out with drawBoard, and their outcome is read from
 * events() and from the pieces themselves.
 */
#include "GameLogic/Board/GameCtrl_Chessboard_SpecialEfficacy.h"

#include "GameLogic/Board/GameCtrl_Chessboard_BoomCountdown.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"
#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

GameModel_PieceRemove group(int colFirst, int colLast, int rowFirst, int rowLast)
{
    // The last four fields are the columns and rows covered, both ends included: group(0, 3, 0, 0)
    // is four cells in the bottom row.
    return {0, 0, 0, 0, uint8_t(colFirst), uint8_t(colLast), uint8_t(rowFirst), uint8_t(rowLast)};
}

} // namespace

TEST(SpecialEfficacy, LongLinesComeFirstThenCrossings)
{
    const std::vector<GameModel_PieceRemove> removals = {group(0, 2, 0, 0), group(0, 3, 0, 0), group(0, 2, 0, 2),
                                                         group(0, 4, 0, 0)};
    GameCtrl_Chessboard_SpecialEfficacy steps;
    EXPECT_FALSE(steps.next(removals)) << "nothing before the first reset";
    steps.reset();
    std::vector<std::pair<int, int>> seen;
    while (steps.next(removals))
        seen.push_back({steps.mode(), steps.index()});
    // Removal 1 is four cells long and comes as mode 2, removal 3 is five long and comes as mode
    // 3. The 3 by 3 crossing, removal 2, waits until both lines are done, and the plain three of
    // removal 0 is never handed out.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 1}, {3, 3}, {1, 2}}));
    EXPECT_EQ(steps.mode(), 0);
    EXPECT_EQ(steps.index(), -1);
    steps.reset();
    EXPECT_FALSE(steps.next({}));
}

TEST(BoomCountdown, BombsCountDownOncePerRoundAndGoOffAtZero)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1:22 2:21 3:20 4");
    for (int x = 0; x < 3; ++x)
        model.getItemInfo(x, 0)->setBombStatus(false);
    model.m_vGoals = {{8, 3, 10, 0}, {2, 0, 10, 0}};
    test::seedBoard(5);
    GameCtrl_Chessboard_BoomCountdown countdown;
    countdown.countdown(&model);
    ASSERT_EQ(countdown.events().size(), 3u);
    // Stages 22, 21 and 20 come out as 1, 0 and 0: the count stops at zero, and the last two bombs
    // go off.
    EXPECT_EQ(countdown.events()[0].countdown, 1);
    EXPECT_EQ(countdown.events()[1].countdown, 0);
    EXPECT_EQ(countdown.events()[2].countdown, 0);
    // Slots count from 1, so 2 is the second goal; 0 means that no goal was chosen, as for the
    // bomb still counting.
    EXPECT_EQ(countdown.events()[1].goalSlot, 2) << "only the fruit goal can take a bomb";
    EXPECT_EQ(countdown.events()[0].goalSlot, 0);
    EXPECT_TRUE(countdown.exploded());
    EXPECT_TRUE(model.getItemInfo(1, 0)->m_bWillRemove);
    EXPECT_EQ(model.getItemInfo(2, 0)->m_nBombGoalSlot, 2u);

    countdown.countdown(&model);
    EXPECT_EQ(countdown.events().size(), 3u) << "a second countdown in the same round does nothing";
    // The reset opens a new round, in which the first bomb goes from 1 to 0.
    countdown.reset();
    countdown.countdown(&model);
    EXPECT_EQ(countdown.events()[0].countdown, 0);
}

TEST(BoomCountdown, TheGoalOfABombComesFromTheCLibraryGenerator)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1:20 2:20 3:20 4");
    for (int x = 0; x < 3; ++x)
        model.getItemInfo(x, 0)->setBombStatus(false);
    model.m_vGoals = {{1, 0, 10, 0}, {2, 0, 10, 0}, {3, 0, 10, 0}};
    std::srand(11);
    std::vector<int> slots;
    // One draw per bomb, from left to right: the remainder by three goals, plus 1 for the slot
    // number.
    for (int bomb = 0; bomb < 3; ++bomb)
        slots.push_back(std::rand() % 3 + 1);
    // Seeded again so that the countdown meets the same draws; an extra or missing call to rand
    // would shift the slots.
    std::srand(11);
    test::seedBoard(5);
    GameCtrl_Chessboard_BoomCountdown countdown;
    countdown.countdown(&model);
    // Drawn right after the countdown, to be compared with the first number of a fresh sequence
    // from the same seed.
    const uint32_t afterBombs = MGF_Helper::rndInt();
    ASSERT_EQ(countdown.events().size(), 3u);
    for (int bomb = 0; bomb < 3; ++bomb)
        EXPECT_EQ(countdown.events()[size_t(bomb)].goalSlot, slots[size_t(bomb)]) << "bomb " << bomb;
    test::seedBoard(5);
    EXPECT_EQ(afterBombs, MGF_Helper::rndInt()) << "the board's shared generator does not move for a bomb";
}

TEST(BoomCountdown, BombsOnALevelWithoutGoalsOrModelAreHarmless)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1:20");
    model.getItemInfo(0, 0)->setBombStatus(false);
    GameCtrl_Chessboard_BoomCountdown countdown;
    countdown.countdown(&model);
    EXPECT_TRUE(countdown.exploded());
    // With no goal to choose from, the bomb still goes off and its slot stays 0.
    EXPECT_EQ(countdown.events()[0].goalSlot, 0);
    const test::LogCapture log;
    GameCtrl_Chessboard_BoomCountdown other;
    other.countdown(nullptr);
    EXPECT_TRUE(log.contains("Assert failed: GameModel_Chessboard must isnot null!"));
    EXPECT_TRUE(log.contains("Classes/GameLogic/GameCtrl_Chessboard_SpecialEfficacy function:countdown line:"));
}
