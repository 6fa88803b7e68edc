/*
 * Checks a removal from scan to goal counting: which pieces a run marks, how much it raises its
 * neighbours, and what finally leaves the board. resolve() runs the whole sequence, while other
 * tests stop after marking to read m_bWillRemove, or mark cells by hand to test the goals alone.
 * Marking depends on an earlier scan, and goals are settled before the pieces are taken off.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

/// Scans, marks and removes as a round frame does, without the animations in between.
void resolve(GameModel_Chessboard& model)
{
    model.piece_check_canRemove();
    model.checkFusionRemoveInfo();
    model.calculate_removePiece();
    // Goals are settled while the marked pieces still stand on the board, so their kind, stage and
    // count can be read.
    model.piece_setGoalStatus_allWillRemovePieceEx();
    model.piece_setGoalStatus_allWillRemovePiece();
    model.piece_remove_allWillRemovePiece();
}

} // namespace

TEST(Removal, RunsRaiseTheCountsOfGoalPiecesBeside)
{
    // A run of three raises goal pieces beside it by 1, a run of four by 2, so the 2 at (0, 1)
    // ends at 2 or 3.
    struct Case
    {
        const char* bottom;
        int rise;
    } cases[] = {{"1 1 1 . .", 1}, {"1 1 1 1 .", 2}};
    for (const Case& c : cases) {
        GameModel_Chessboard model;
        test::drawBoard(model, std::string("2 2 2 2 3\n") + c.bottom);
        model.m_vGoals = {{2, 0, 50, 0}};
        // Without a scan there are no records, so this call must raise nothing; a rise here would
        // spoil the exact counts below.
        model.calculate_removePiece();
        model.piece_check_canRemove();
        model.calculate_removePiece();
        EXPECT_EQ(model.getItemInfo(0, 1)->m_nCount, 1 + c.rise) << c.bottom;
        EXPECT_EQ(model.getItemInfo(4, 1)->m_nCount, 1) << "a piece of no goal keeps 1";
        EXPECT_FALSE(model.m_vCountRise.empty());
    }
}

TEST(Removal, RunsOfFiveTakeEveryPieceOfTheirKindUnlessPolluted)
{
    // With 3:1 in it the row still lines up as five, but the 3s elsewhere stay, even the one at
    // (1, 2) right above the run.
    for (bool polluted : {false, true}) {
        GameModel_Chessboard model;
        test::drawBoard(model, std::string(R"(
            1 2 3@ 1 3
            2 3 2 3 2
        )") + (polluted ? "3 3:1 3 3 3" : "3 3 3 3 3") +
                                   "\n 2 1 3 2 1");
        model.piece_check_canRemove();
        model.calculate_removePiece();
        EXPECT_EQ(model.getItemInfo(4, 3)->m_bWillRemove != 0, !polluted);
        EXPECT_EQ(model.getItemInfo(2, 0)->m_bWillRemove != 0, !polluted);
        EXPECT_EQ(model.getItemInfo(1, 2)->m_bWillRemove != 0, !polluted);
        EXPECT_FALSE(model.getItemInfo(2, 3)->m_bWillRemove) << "only free cells";
    }
}

TEST(Removal, EggsFuseAndGoOnlyAtTheirLastStage)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "g g g");
    // The goal asks for eggs at stage 2. Three eggs at stage 0 leave one at stage 1 in the first
    // cell; three at stage 1 reach 2, and none is left.
    model.m_vGoals = {{11, 2, 5, 0}};
    resolve(model);
    EXPECT_EQ(test::pictureOf(model), "g . .\n");
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nStage, 1);
    test::drawBoard(model, "g:1 g:1 g:1");
    resolve(model);
    EXPECT_EQ(test::pictureOf(model), ". . .\n") << "the egg reaching its last stage goes with its partners";
}

TEST(Removal, GoalsCountCollectablePiecesOnly)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        4 5 6 7 5
        2 2:1 2 3 3@
    )");
    model.m_vGoals = {{2, 0, 20, 0}, {2, 0, 20, 0}, {3, 0, 5, 0}};
    // This piece alone is worth 3. With the clean 2 at (2, 0) worth 1, the first goal gets 4.
    model.getItemInfo(0, 0)->m_nCount = 3;
    for (const auto& [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})
        model.piece_remove_one_silent(x, y);
    model.piece_setGoalStatus_allWillRemovePieceEx();
    model.piece_setGoalStatus_allWillRemovePiece();
    model.piece_remove_allWillRemovePiece();
    EXPECT_EQ(model.m_vGoals[0].done, 4) << "the piece worth 3 and the clean 2; the polluted 2 gives nothing";
    EXPECT_EQ(model.m_vGoals[1].done, 0) << "the first of two equal goals takes everything";
    EXPECT_EQ(model.m_vGoals[2].done, 2) << "a lock of one is broken first, then the piece goes";
    // The round total adds up worth, 4 for the 2s and 2 for the 3s. The move total counts pieces,
    // and the polluted 2 is in neither.
    EXPECT_EQ(model.getRoundCollected(), 6u);
    EXPECT_EQ(model.getMoveCollectedPieces(), 4);
}

TEST(Removal, LockedCellsKeepTheirPieceFromRuns)
{
    GameModel_Chessboard model;
    // The lock does not break the line: the outer 1s are marked as part of a run of three, and
    // only the middle one is spared.
    test::drawBoard(model, "1 1@ 1");
    model.piece_check_canRemove();
    model.calculate_removePiece();
    EXPECT_FALSE(model.getItemInfo(1, 0)->m_bWillRemove);
    EXPECT_TRUE(model.getItemInfo(0, 0)->m_bWillRemove);
}
