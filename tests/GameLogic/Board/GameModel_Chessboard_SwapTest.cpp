/*
 * Checks what hasRemoveByMove() makes of a swap: a plain match, one of the special pieces going
 * off, or nothing, in which case the swap is undone. Lines are left in m_vRemoveInfo, special
 * effects in m_vSilentRemove and in lists of their own. Effects start from the cell the special
 * piece has moved to, so expected cells must be worked out from the board after the swap.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// For tests where only the choice of cells matters: the set hides order and repeats. Where order
// counts, m_vSilentRemove is compared directly.
std::set<std::pair<int, int>> silentCells(const GameModel_Chessboard& model)
{
    std::set<std::pair<int, int>> cells;
    for (size_t i = 0; i + 1 < model.m_vSilentRemove.size(); i += 2)
        cells.insert({model.m_vSilentRemove[i], model.m_vSilentRemove[i + 1]});
    return cells;
}

} // namespace

TEST(Swap, AMatchKeepsTheMoveAndNoMatchUndoesIt)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        3 4 1
        1 1 2
    )");
    model.add_playSteps(10);
    EXPECT_EQ(model.hasRemoveByMove(2, 1, MoveDirection::Down), SwapResult::Match);
    EXPECT_EQ(model.getUsedSteps(), 1);
    ASSERT_EQ(model.m_vRemoveInfo.size(), 1u);
    EXPECT_EQ(model.m_vRemoveInfo[0].colLast, 2);

    // Nothing has been taken off yet, so the bottom row still reads 1 1 1. That line does not help
    // this move, because neither swapped cell is part of it.
    EXPECT_EQ(model.hasRemoveByMove(0, 1, MoveDirection::Right), SwapResult::Nothing);
    EXPECT_EQ(model.getUsedSteps(), 1);
    EXPECT_EQ(test::pictureOf(model), "3 4 2\n1 1 1\n") << "the failed swap is put back";

    GameModel_Chessboard both;
    // Swapping the 1 at (1, 0) with the 2 above it completes four 2s in row 0 and four 1s in row 1
    // at once.
    test::drawBoard(both, R"(
        1 2 1 1
        2 1 2 2
    )");
    EXPECT_EQ(both.hasRemoveByMove(1, 0, MoveDirection::Up), SwapResult::Match);
    ASSERT_EQ(both.m_vRemoveInfo.size(), 2u) << "a line at each of the two cells";
    EXPECT_EQ(both.m_vRemoveInfo[0].y, 0) << "the cell the move started from comes first";
    EXPECT_EQ(both.m_vRemoveInfo[1].y, 1);
    EXPECT_EQ(both.m_vRemoveInfo[1].colLast, 3);
}

TEST(Swap, FusionFertilizesAroundTheFusionPiece)
{
    GameModel_Chessboard model;
    // Cells marked = have plain land, the + is already grass, and the 4 stands on no land. Here
    // the fruit is dragged onto the fusion piece; the second board drags the fusion piece itself,
    // and fails only because its partner is polluted.
    test::drawBoard(model, R"(
        2= 3+ 4
        F= 6= 1=
    )");
    EXPECT_EQ(model.hasRemoveByMove(1, 0, MoveDirection::Left), SwapResult::Fusion);
    // The fusion piece now stands at (1, 0); its cell and the neighbours with land become grass.
    EXPECT_EQ(model.getRuleInfo(0, 0)->m_nLand, CellLand::Fertilized);
    EXPECT_EQ(model.getRuleInfo(2, 0)->m_nLand, CellLand::Fertilized);
    EXPECT_EQ(model.getRuleInfo(2, 1)->m_nLand, CellLand::None);
    EXPECT_EQ(model.m_vFertilized, (GameModel_Chessboard::Bytes{1, 0, 0, 0, 2, 0})) << "grass already there is skipped";
    EXPECT_EQ(silentCells(model), (std::set<std::pair<int, int>>{{1, 0}, {0, 0}}));

    GameModel_Chessboard polluted;
    test::drawBoard(polluted, "F 6:1 1");
    EXPECT_EQ(polluted.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::Nothing);
}

TEST(Swap, BoomClearsTheFruitAroundWhereItLands)
{
    GameModel_Chessboard model;
    // The boom piece lands on (1, 0) and the 4 moves to (0, 0). The blast reaches (3, 2), two
    // columns and two rows away, so it covers corners as well.
    test::drawBoard(model, R"(
        1 2 3 4
        2 3@ S 1
        B 4 1 2
    )");
    EXPECT_EQ(model.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::Boom);
    const auto cells = silentCells(model);
    EXPECT_TRUE(cells.count({1, 0})) << "the boom piece itself";
    EXPECT_TRUE(cells.count({0, 0}));
    EXPECT_FALSE(cells.count({1, 1})) << "locked fruit stays";
    EXPECT_FALSE(cells.count({2, 1})) << "obstacles stay";
    EXPECT_TRUE(cells.count({3, 2}));

    GameModel_Chessboard reversed;
    test::drawBoard(reversed, "4 B 1");
    EXPECT_EQ(reversed.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::Nothing)
        << "dragging a fruit onto a boom piece is no boom";
}

TEST(Swap, SuperTractorSweepsABandThreeWide)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 2 3 4
        2 3 4 1
        T 4 1 2
    )");
    EXPECT_EQ(model.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::SuperTractor);
    // Moved right along the bottom row: rows 0 and 1 (row -1 does not exist), column by column; the tractor
    // itself is marked first.
    EXPECT_EQ(model.m_vSilentRemove, (GameModel_Chessboard::Bytes{1, 0, 0, 0, 0, 1, 1, 1, 2, 0, 2, 1, 3, 0, 3, 1}));
}

TEST(Swap, AirDropTurnsFruitIntoItsPartnersKind)
{
    GameModel_Chessboard model;
    // The air drop piece trades places with the 1 at (0, 0)'s right, so 1 is the kind the chosen
    // fruit turn into.
    test::drawBoard(model, R"(
        1 2 3 4
        2 3 4 1
        3 4 1 2
        A 1 2 3
    )");
    test::seedBoard(1);
    EXPECT_EQ(model.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::AirDrop);
    EXPECT_TRUE(model.getItemInfo(1, 0)->m_bWillRemove) << "the air drop piece goes";
    EXPECT_FALSE(model.m_vAirDrop.empty());
    EXPECT_LE(model.m_vAirDrop.size(), 6u);
    // Entries are cell indices counted row by row from the bottom, not x, y pairs: on this board
    // of four columns, 6 is (2, 1).
    for (uint8_t index : model.m_vAirDrop) {
        EXPECT_LT(index, 8) << "only the rows below the top two change";
        EXPECT_EQ(model.getItemInfo(index % 4, index / 4)->m_nType, 1);
    }

    GameModel_Chessboard flat;
    // With two rows there is nothing below the top two. The move still counts as an air drop, but
    // changes no fruit.
    test::drawBoard(flat, R"(
        1 2 3
        A 1 2
    )");
    EXPECT_EQ(flat.hasRemoveByMove(0, 0, MoveDirection::Right), SwapResult::AirDrop);
    EXPECT_TRUE(flat.m_vAirDrop.empty());
}

TEST(Swap, OnlyFreeMovablePiecesSwap)
{
    GameModel_Chessboard model;
    // Each end of a swap must be free: the 1 is stopped by the obstacle and the 3 by the locked 2.
    // A step right from the 3 leaves the board, so the target stays on the 3 itself, which is
    // free.
    test::drawBoard(model, "1 S 2@ 3");
    EXPECT_FALSE(model.canSwap(0, 0, MoveDirection::Right));
    EXPECT_FALSE(model.canSwap(3, 0, MoveDirection::Left));
    EXPECT_TRUE(model.canSwap(3, 0, MoveDirection::Right)) << "the caller rejects a target that is the source";
}
