/*
 * Lays out boards as pictures, runs drop steps on them and checks the pieces or the recorded
 * drops. drawBoard fills the model, piece_autoDrop moves it on by one step and returns whether
 * anything dropped, and drops() then holds the moves of that step alone. Row 0 is the bottom row,
 * while the pictures start at the top.
 */
#include "GameLogic/Board/GameCtrl_Chessboard_Drop.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

/// Runs drop steps with new pieces all of type 7, so that they stand out in pictures.
std::string settle(GameModel_Chessboard& model, GameCtrl_Chessboard_Drop& drop, int steps)
{
    for (int i = 0; i < steps; ++i) {
        // Set again before each step, so that whatever an earlier step left in the rule cannot
        // change the next refill.
        model.m_vDropRule = {7, 0, 7, 0, 7, 0, 7, 0, 7, 0, 7, 0};
        drop.piece_autoDrop(&model);
    }
    return test::pictureOf(model);
}

} // namespace

TEST(Drop, AColumnFallsOneCellPerStepAndTheTopRefills)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 3
        2 4
        . 5
    )");
    GameCtrl_Chessboard_Drop drop;
    model.m_vDropRule = {7, 0};
    ASSERT_TRUE(drop.piece_autoDrop(&model));
    ASSERT_EQ(drop.drops().size(), 3u);
    // In the left column 2 falls from row 1 to 0, then 1 from row 2 to 1, and the new 7 comes in
    // from row 3, one above the top.
    EXPECT_EQ(drop.drops()[0].fromY, 1) << "the lowest piece moves first";
    EXPECT_EQ(drop.drops()[1].fromY, 2);
    EXPECT_EQ(drop.drops()[2].newIndex, 1);
    EXPECT_EQ(drop.drops()[2].fromY, 3) << "a new piece enters from above the board";
    EXPECT_EQ(test::pictureOf(model), "7 3\n1 4\n2 5\n");
    EXPECT_FALSE(drop.piece_autoDrop(&model));
    EXPECT_TRUE(drop.drops().empty());
}

TEST(Drop, PiecesSlideAroundAnObstacle)
{
    GameModel_Chessboard model;
    // The gap lies straight under S, which stays put, so only a piece from a diagonal can fill it.
    test::drawBoard(model, R"(
        1 2 3
        4 S 5
        6 . 6
    )");
    GameCtrl_Chessboard_Drop drop;
    test::seedBoard(3);
    const std::string settled = settle(model, drop, 4);
    EXPECT_EQ(std::count(settled.begin(), settled.end(), '.'), 0) << settled;
    EXPECT_EQ(model.getItemInfo(1, 1)->m_nType, PieceType::Stage);
}

TEST(Drop, SealedCellsStayEmpty)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        # # #
        # . #
        1 . 2
    )");
    GameCtrl_Chessboard_Drop drop;
    EXPECT_FALSE(drop.piece_autoDrop(&model)) << "nothing reaches cells under three missing or sealed ones";
    EXPECT_EQ(test::pictureOf(model), "# # #\n# . #\n1 . 2\n");
}

TEST(Drop, SpawnersAndLockedTopsDecideWhereNewPiecesEnter)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        # . .@
        . 1 3
    )");
    // With three columns, index 3 is column 0 of row 1: the missing cell above the empty corner.
    model.m_vSpawners = {3};
    GameCtrl_Chessboard_Drop drop;
    const std::string settled = settle(model, drop, 1);
    EXPECT_EQ(settled, "# 7 .\n7 1 3\n") << "the spawner fills the cell below it, a locked top cell gets nothing";
    model.getItemInfo(0, 0)->m_nType = 2;
    settle(model, drop, 1);
    EXPECT_TRUE(drop.drops().empty()) << "a spawner over a full cell does nothing";
}

TEST(Drop, BothDiagonalsOpenMeansADraw)
{
    int left = 0, right = 0;
    for (int seed = 1; seed <= 40; ++seed) {
        GameModel_Chessboard model;
        test::drawBoard(model, R"(
            # 1 #
            . S .
        )");
        GameCtrl_Chessboard_Drop drop;
        test::seedBoard(seed);
        drop.piece_autoDrop(&model);
        left += model.getItemInfo(0, 0)->m_nType == 1;
        right += model.getItemInfo(2, 0)->m_nType == 1;
        // Exactly one side gets the piece for each seed, so after seed 7 the two counts add up to
        // 7.
        ASSERT_EQ(left + right, seed);
    }
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
}
