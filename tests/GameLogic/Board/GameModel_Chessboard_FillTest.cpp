/*
 * Checks how the first board of a level comes about and how piece counts are reset afterwards.
 * Loading a row fills the cells left to chance, places the pieces the level wants kept and the
 * boosters chosen beforehand, then rearranges until there is a move and no finished run. Random
 * choices come from a shared generator, so a test that needs a repeatable board seeds it before
 * loading. The arranger is also called directly on drawn boards.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

/// A piece column that leaves every cell of a board of `side` to chance.
std::string randomPieces(int side)
{
    std::string text;
    for (int i = 0; i < side * side; ++i)
        text += i ? ",255,0" : "255,0";
    return text;
}

} // namespace

TEST(FirstBoard, IsReadyWithAMoveAndNoLine)
{
    // Thirty seeds try the arranger on thirty different starts; the seed is streamed into the
    // messages so that a failing board can be rebuilt.
    for (int seed = 1; seed <= 30; ++seed) {
        test::seedBoard(seed);
        GameModel_Chessboard model;
        // The second value of the description is the side, 7. The cell column holds just seven
        // pairs, whose leading 1 removes (0,0) and (6,0); cells it does not list are ordinary
        // ones.
        ASSERT_TRUE(model.loadMapRow(1, {"0,7,20,30,60,90", "1,0,30", "", "", "1,0,1,2,0,1,3,0,1,4,0,1", "", "",
                                         "1,0,0,0,0,0,0,0,0,0,0,0,1,0", randomPieces(7)}));
        model.findCanRemove();
        EXPECT_FALSE(model.m_vTips.empty()) << seed;
        EXPECT_FALSE(model.piece_check_canRemove()) << seed << "\n" << test::pictureOf(model);
        EXPECT_TRUE(model.getItemInfo(0, 0)->isNull());
        // A missing cell is locked for the arranger, while its neighbour, filled by chance, stays
        // free for exchanges.
        EXPECT_TRUE(model.getRuleInfo(0, 0)->m_bCombLocked);
        EXPECT_FALSE(model.getRuleInfo(1, 0)->m_bCombLocked);
    }
}

TEST(FirstBoard, SameSeedSameBoard)
{
    std::string first;
    for (int run = 0; run < 2; ++run) {
        // Seeding inside the loop starts both runs from the same generator state; seeding once
        // before it would let the second board differ.
        test::seedBoard(42);
        GameModel_Chessboard model;
        ASSERT_TRUE(model.loadMapRow(1, {"0,9,20,30,60,90", "1,0,30", "", "", "", "", "", "", randomPieces(9)}));
        if (run == 0)
            first = test::pictureOf(model);
        else
            EXPECT_EQ(test::pictureOf(model), first);
    }
}

TEST(FirstBoard, KeepGoalsAndBoostersTakeTheirPlaces)
{
    test::RecordingHost host;
    // Pairs of booster and number: 2 brings five extra moves and 3 places one Boom piece. Booster
    // 4 is listed with 0 and so is not in use.
    host.preLevel = {{2, 1}, {3, 1}, {4, 0}};
    GameModel_Chessboard model;
    // The keep goals column "12,0,4" asks for four pieces of type 12, counted below as EggThree.
    ASSERT_TRUE(model.loadMapRow(1, {"0,6,20,30,60,90", "12,0,4", "", "12,0,4", "", "", "", "", randomPieces(6)}));
    EXPECT_EQ(model.getExtraSteps(), 5);
    int booms = 0, eggs = 0;
    for (int i = 0; i < model.cellCount(); ++i) {
        booms += model.getItemInfo(i % 6, i / 6)->m_nType == PieceType::Boom;
        eggs += model.getItemInfo(i % 6, i / 6)->m_nType == PieceType::EggThree;
    }
    EXPECT_EQ(booms, 1);
    EXPECT_EQ(eggs, 4);
}

TEST(FirstBoard, ALayoutWithoutMovesEndsAndCountsBoostersOnce)
{
    test::RecordingHost host;
    host.preLevel = {{2, 1}, {4, 1}};
    const test::LogCapture log;
    GameModel_Chessboard model;
    // A 2 x 2 board has no room for a run of three, so no arrangement can offer a move. Loading
    // still succeeds and leaves a message in the log.
    ASSERT_TRUE(model.loadMapRow(1, {"0,2,20,30,60,90", "1,0,30", "", "", "", "", "", "", randomPieces(2)}));
    // Trying many arrangements must not apply the boosters again: five extra moves and one
    // tractor, not a multiple of them.
    EXPECT_EQ(model.getExtraSteps(), 5);
    int tractors = 0;
    for (int i = 0; i < 4; ++i)
        tractors += model.getItemInfo(i % 2, i / 2)->m_nType == PieceType::SuperTractor;
    EXPECT_EQ(tractors, 1);
    EXPECT_TRUE(log.contains("no first board with a move"));
}

TEST(FirstBoard, ArrangerGivesUpOnLinesTheLevelFixed)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 1 1 2");
    // With all four cells locked the arranger has nothing to exchange, so the run at x 0 to 2
    // cannot be broken and it gives up with -33.
    for (int x = 0; x < 4; ++x)
        model.getRuleInfo(x, 0)->m_bCombLocked = 1;
    const test::LogCapture log;
    EXPECT_EQ(model.chessboard_comb(true), -33);
    EXPECT_TRUE(log.contains("no way remove items[0 - 2]"));
    test::drawBoard(model, "1 2 1 2");
    EXPECT_EQ(model.chessboard_comb(true), 1);
}

TEST(FirstBoard, BoostersWithoutABoardAreHarmless)
{
    test::RecordingHost host;
    host.preLevel = {{3, 1}};
    GameModel_Chessboard model;
    // Two values are too few for a description, so there is no cell on which booster 3 could place
    // its piece.
    EXPECT_TRUE(model.loadMapRow(1, {"1,2", "", "", "", "", "", "", "", ""})) << "a short description keeps no board";
    EXPECT_EQ(model.cellCount(), 0);
}

TEST(FirstBoard, CountResetGivesGoalPiecesTheirCounts)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1+ 1= 2+ 3
        1  1  1  4
    )");
    model.m_vGoals = {{1, 0, 10, 0}};
    // The raised 3 gives the reset something to lower: this goal fruit is not on grass and goes
    // back to 1.
    model.getItemInfo(1, 1)->m_nCount = 3;
    model.m_vRemoveInfo = {{0, 1, 0, 0, 0, 2, 0, 0}};
    model.piece_count_reset();
    EXPECT_EQ(model.getItemInfo(0, 1)->m_nCount, 3) << "grass makes a goal fruit worth three";
    EXPECT_EQ(model.getItemInfo(0, 1)->m_nCountDelta, GameModel_ChessItemInfo::kCountUp);
    EXPECT_EQ(model.getItemInfo(1, 1)->m_nCount, 1);
    EXPECT_EQ(model.getItemInfo(1, 1)->m_nCountDelta, GameModel_ChessItemInfo::kCountDown);
    EXPECT_EQ(model.getItemInfo(2, 1)->m_nCount, 1) << "no goal, no count";
    // The bottom run 1 1 1 must come out of the reset still marked; the 4 beside it is not part of
    // it.
    for (int x = 0; x < 3; ++x)
        EXPECT_TRUE(model.getItemInfo(x, 0)->m_bWillRemove) << "the run that still stands stays marked";
    EXPECT_FALSE(model.getItemInfo(3, 0)->m_bWillRemove);

    // With the goals met, only goal fruit of a raised count on polluted land gain one more.
    test::drawBoard(model, R"(
        1~ 1~ 1~ 1
        2  1~ 3  4
    )");
    // 10 of 10 done meets the goal, which switches the reset to its second behaviour.
    model.m_vGoals[0].done = 10;
    model.m_vRemoveInfo.clear();
    // Each entry is x, y and count, and each one stands on a fruit of the goal's type 1.
    const int counts[][3] = {{0, 1, 2}, {1, 1, 3}, {2, 1, 1}, {3, 1, 2}, {1, 0, 5}};
    for (const auto& [x, y, count] : counts)
        model.getItemInfo(x, y)->m_nCount = uint8_t(count);
    model.piece_count_reset();
    // Counts 2, 3 and 5 on polluted land become 3, 4 and 6. (2,1) stays at 1 because its count was
    // not raised before, and (3,1) stays at 2 because its land is not polluted.
    const int raised[][3] = {{0, 1, 3}, {1, 1, 4}, {2, 1, 1}, {3, 1, 2}, {1, 0, 6}};
    for (const auto& [x, y, count] : raised)
        EXPECT_EQ(model.getItemInfo(x, y)->m_nCount, count) << x << "," << y;
}
