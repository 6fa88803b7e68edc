/*
 * Checks the reshuffle of a board without moves and the random choice of pieces for idle
 * animation. A reshuffle may move only free pieces, and must end with a move available and no line
 * already made; otherwise it reports failure.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

TEST(Reshuffle, MovesOnlyFreePiecesAndEndsWithAMove)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 2 3 4 5
        3 S 5 1@ 2
        5 1 2 3 4
        2 3 4 5 1
        4 5 # 2 3
    )");
    // The board must start without a move, or the check after the reshuffle would prove nothing.
    ASSERT_FALSE(model.findCanRemove());
    model.getItemInfo(0, 0)->m_nStage = 22;
    model.getItemInfo(0, 0)->setBombStatus(false);
    GameModel_Chessboard::Bytes cells;
    ASSERT_TRUE(model.chessboard_reset_comb(cells));
    // One entry for each free cell: 25 less the obstacle, the locked 1 and the missing cell.
    EXPECT_EQ(cells.size(), 22u);
    EXPECT_TRUE(model.findCanRemove());
    EXPECT_FALSE(model.piece_check_canRemove());
    EXPECT_EQ(model.getItemInfo(1, 3)->m_nType, PieceType::Stage);
    EXPECT_EQ(model.getItemInfo(3, 3)->m_nType, 1) << "locked pieces stay";
    int bombs = 0;
    for (int i = 0; i < model.cellCount(); ++i)
        bombs += model.getItemInfo(i % 5, i / 5)->getBoomCountdown() == 2;
    EXPECT_EQ(bombs, 1) << "the bomb moves with its countdown";
}

TEST(Reshuffle, GivesUpWhenItCannotHelp)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 1 1
        1 1 1
    )");
    GameModel_Chessboard::Bytes cells;
    EXPECT_FALSE(model.chessboard_reset_comb(cells)) << "one kind only: every run stays";
    GameModel_Chessboard lonely;
    test::drawBoard(lonely, "1 S");
    // The list is reused from the call above and ends with just the one free cell of this board.
    EXPECT_FALSE(lonely.chessboard_reset_comb(cells));
    EXPECT_EQ(cells.size(), 1u);
}

TEST(IdlePick, SkipsWhatTheViewAnimatesAndDisturbedPieces)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        1 2 .
        I # 3@
    )");
    model.getItemInfo(0, 0)->m_nAniStatus = GameModel_ChessItemInfo::kDisturbed;
    test::seedBoard(3);
    GameModel_Chessboard::Bytes picks;
    // The cell (1, 1) is passed as busy. The others are empty, disturbed, missing or locked, so
    // only (0, 1) is left, and it may be picked more than once.
    model.getRndItems(picks, {1, 1}, 4);
    EXPECT_FALSE(picks.empty());
    for (size_t i = 0; i + 1 < picks.size(); i += 2) {
        const std::pair cell{picks[i], picks[i + 1]};
        EXPECT_EQ(cell, (std::pair<uint8_t, uint8_t>{0, 1}));
    }
}
