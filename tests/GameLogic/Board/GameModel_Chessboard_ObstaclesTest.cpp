/*
 * Checks how obstacle pieces answer a run cleared beside them, and how landing cells are tracked.
 * Tests with a run call matchAndReact() and read the flags and pending lists it leaves; a refresh
 * call then puts pending results on the board. Pictures start with the highest row, so (0, 0) is
 * the bottom left cell.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// Marking works from the records the scan leaves, and the status change from what was marked, so
// the order is fixed. Nothing is taken off yet, so reacting pieces can still be read.
void matchAndReact(GameModel_Chessboard& model)
{
    model.piece_check_canRemove();
    model.calculate_removePiece();
    model.piece_changeStatusWithRemove();
}

} // namespace

TEST(Obstacles, StageObstaclesAdvanceOncePerFrameAndGoAtTheThird)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        4 3 4 3
        2 S:2 1 3
        1 1 1 4
    )");
    // Type, stage, needed and done. The S:2 gains one stage from the run below it, reaches 3 and
    // counts as one of the two.
    model.m_vGoals = {{8, 3, 2, 0}};
    matchAndReact(model);
    EXPECT_EQ(model.getItemInfo(1, 1)->m_nStage, 3);
    EXPECT_TRUE(model.getItemInfo(1, 1)->m_bWillRemove);
    EXPECT_EQ(model.m_vSurroundChange, (GameModel_Chessboard::Bytes{1, 1}));
    model.piece_setGoalStatus_allWillRemovePieceEx();
    model.piece_remove_allWillRemovePiece();
    EXPECT_EQ(model.m_vGoals[0].done, 1);

    test::drawBoard(model, R"(
        1 3 4
        1 S 3
        1 2 2
        3 2 4
    )");
    // The top row becomes 1 1 1 and crosses the column of 1s at (0, 3). The obstacle at (1, 2)
    // touches both runs.
    model.getItemInfo(1, 3)->m_nType = 1;
    model.getItemInfo(2, 3)->m_nType = 1;
    matchAndReact(model);
    EXPECT_EQ(model.getItemInfo(1, 2)->m_nStage, 1) << "beside two runs, one stage";
}

TEST(Obstacles, EruptingObstaclesThrowFruitEveryThirdHit)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        2 3 4 3 2 3
        4 2 3 2 4 2
        2 E:2 4 3 2 3
        1 1 1 4 3 4
    )");
    test::seedBoard(2);
    matchAndReact(model);
    ASSERT_EQ(model.m_vEruptInfo.size(), 1u);
    const GameModel_EruptInfo& erupt = model.m_vEruptInfo[0];
    EXPECT_EQ(model.getItemInfo(1, 1)->m_nStage, 0);
    EXPECT_EQ(erupt.targets.size(), 8u);
    for (size_t i = 0; i + 1 < erupt.targets.size(); i += 2)
        EXPECT_FALSE(model.getRuleInfo(erupt.targets[i], erupt.targets[i + 1])->canLand());
    model.refreshInfo_erupt();
    EXPECT_EQ(model.getItemInfo(erupt.x, erupt.y)->m_nType, PieceType::Erupt);
    EXPECT_TRUE(model.m_vEruptInfo.empty());

    test::drawBoard(model, R"(
        2 E 4
        1 1 1
    )");
    matchAndReact(model);
    ASSERT_EQ(model.m_vEruptInfo.size(), 1u);
    EXPECT_EQ(model.m_vEruptInfo[0].withTargets, 0) << "below the third stage it only shakes";
}

TEST(Obstacles, AnEruptionShortOfTargetsTakesBombsItsOwnFruitAndCellsTwice)
{
    // Eight bytes are four x, y pairs. In the second case the clean pass yields only (0, 0); the
    // wider pass then yields all three fruit, (0, 0) again among them, and 1 + 3 fills the list.
    struct Case
    {
        const char* board;
        GameModel_Chessboard::Bytes targets;
    } cases[] = {
        {"1 2 S S", {0, 0, 1, 0, 0, 0, 1, 0}},    // two clean fruit, each offered twice
        {"1 5 3:20 S", {0, 0, 0, 0, 1, 0, 2, 0}}, // one clean fruit, then every fruit: its own kind and a bomb too
    };
    for (const Case& c : cases) {
        GameModel_Chessboard model;
        test::drawBoard(model, c.board);
        model.getItemInfo(2, 0)->setBombStatus(false);
        GameModel_EruptInfo erupt{1, PieceType::EruptFruit, 0, 1, 3, 0, 4, {}};
        model.addEruptInfo(erupt);
        ASSERT_EQ(model.m_vEruptInfo.size(), 1u) << c.board;
        EXPECT_EQ(model.m_vEruptInfo[0].targets, c.targets) << c.board;
    }
}

TEST(Obstacles, JumpersLeaveAnEggAndLandInTheFullestRow)
{
    GameModel_Chessboard model;
    // The run in row 1 hits the jumper above it. Its 1s are leaving, so they offer no landing
    // cell; rows 0 and 4 both hold four fruit, and row 0 is expected.
    test::drawBoard(model, R"(
        3 4 3 4
        S 2 3 S
        S J 4 S
        1 1 1 S
        2 4 2 3
    )");
    test::seedBoard(4);
    matchAndReact(model);
    ASSERT_EQ(model.m_vJumpInfo.size(), 2u);
    EXPECT_EQ(model.m_vJumpInfo[0].type, PieceType::EggTwo);
    const GameModel_JumpInfo land = model.m_vJumpInfo[1];
    EXPECT_EQ(land.y, 0) << "row 0 has the most free fruit that stay";
    model.refreshInfo_jump();
    EXPECT_EQ(model.getItemInfo(1, 2)->m_nType, PieceType::EggTwo);
    EXPECT_EQ(model.getItemInfo(land.x, land.y)->m_nType, PieceType::Jump);

    GameModel_Chessboard nowhere;
    // The only fruit here are the three 1s, and all of them are being removed.
    test::drawBoard(nowhere, R"(
        S S S
        1 1 1
        S J S
    )");
    matchAndReact(nowhere);
    EXPECT_TRUE(nowhere.m_vJumpInfo.empty()) << "with nowhere to land the jumper stays";
}

TEST(Obstacles, LandingCellsAreFreedAfterTheDrop)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2");
    model.getRuleInfo(0, 0)->setLand(false);
    int x = -1, y = -1;
    EXPECT_TRUE(model.getXYByInfo(x, y, model.getItemInfo(1, 0)));
    EXPECT_EQ(x, 1);
    // A piece that is not on the board has no position, so the lookup must report failure.
    GameModel_ChessItemInfo stray;
    EXPECT_FALSE(model.getXYByInfo(x, y, &stray));
    model.piece_clear_allLandInfo();
    EXPECT_TRUE(model.getRuleInfo(0, 0)->canLand());
}
