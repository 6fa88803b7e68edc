/*
 * Calls the removal patterns and count raises directly, without a swap or a scan, so each board
 * holds just what its pattern needs. Patterns append x, y pairs to m_vSilentRemove, and where the
 * order is part of the result the whole list is compared.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

#include <set>

TEST(Patterns, AreaMarksRowByRowFromTheLowest)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 1 1
        1 1 1
        1 1 1
    )");
    // Reach 1 around the corner would span -1 to 1 both ways; cells off the board are dropped,
    // which leaves four.
    model.piece_remove_oneArea(0, 0, 1);
    EXPECT_EQ(model.m_vSilentRemove, (GameModel_Chessboard::Bytes{0, 0, 1, 0, 0, 1, 1, 1}));
}

TEST(Patterns, TractorTakesFreeFruitAndDueBombs)
{
    GameModel_Chessboard model;
    // The egg, the obstacle and the locked 3 are passed over. The 5 is locked too, but its bomb is
    // due, so it goes along with the free 4 and 6.
    test::drawBoard(model, "g S 3@ 4 5:20@ 6");
    model.getItemInfo(4, 0)->setBombStatus(false);
    model.piece_remove_oneLine_x(0);
    EXPECT_EQ(model.m_vSilentRemove, (GameModel_Chessboard::Bytes{3, 0, 4, 0, 5, 0}));
}

TEST(Patterns, HunterTakesEveryPieceOfOneKindOnce)
{
    for (int side : {4, 5, 9}) {
        GameModel_Chessboard model;
        ASSERT_TRUE(model.init(side, side));
        for (int i = 0; i < side * side; ++i)
            model.getItemInfo(i % side, i / side)->m_nType = 3;
        model.getItemInfo(0, 0)->m_nStage = 1;
        model.piece_remove_allOfOneTypeEx(0, 0);
        std::set<std::pair<int, int>> cells;
        for (size_t i = 0; i + 1 < model.m_vSilentRemove.size(); i += 2)
            cells.insert({model.m_vSilentRemove[i], model.m_vSilentRemove[i + 1]});
        // The set drops duplicates and the list does not, so both sizes must fit: side 4 gives 32
        // bytes and 16 cells.
        EXPECT_EQ(model.m_vSilentRemove.size(), size_t(2 * side * side)) << side;
        EXPECT_EQ(cells.size(), size_t(side * side)) << side;
    }
}

TEST(Patterns, SmallCrossingsRaiseTheFarArmsByTwoToFour)
{
    GameModel_Chessboard model;
    ASSERT_TRUE(model.init(9, 9));
    for (int i = 0; i < 81; ++i) {
        GameModel_ChessItemInfo& piece = *model.getItemInfo(i % 9, i / 9);
        piece.m_nType = 2;
        piece.m_nGoalSlot = 1;
    }
    test::seedBoard(11);
    // The cross is centred on (4, 4), its runs covering 3 to 5 each way. Counts start at 1, so a
    // rise of 2 to 4 leaves the far cells of row 4 at 3 to 5.
    const GameModel_PieceRemove cross{0, 0, 4, 4, 3, 5, 3, 5};
    model.calculate_removePiece_line_cross(cross, 1, 0);
    for (int x : {0, 1, 2, 6, 7, 8}) {
        EXPECT_GE(model.getItemInfo(x, 4)->m_nCount, 3) << x;
        EXPECT_LE(model.getItemInfo(x, 4)->m_nCount, 5) << x;
    }
    EXPECT_EQ(model.getItemInfo(3, 5)->m_nCount, 2) << "beside the row run";
    EXPECT_EQ(model.getItemInfo(4, 5)->m_nCount, 1) << "the column run is no side cell";
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nCount, 1);
}

TEST(Patterns, PlusOneRaisesGoalPiecesOnly)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "2 2 3");
    // Only the 2s belong to this goal. The first rises from 1 to 2, while the second already
    // stands at 10 and goes no higher.
    model.m_vGoals = {{2, 0, 10, 0}};
    model.piece_setGoalStatus_silentRemovePiece();
    model.getItemInfo(1, 0)->m_nCount = 10;
    model.piece_plusOneCountWithCollection();
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nCount, 2);
    EXPECT_EQ(model.getItemInfo(1, 0)->m_nCount, 10);
    EXPECT_EQ(model.getItemInfo(2, 0)->m_nCount, 1);
}
