/*
 * Checks which piece piece_builder() chooses from the drop queue, the weighted list and the
 * keep-goal list, and what comes when all are empty. Each test fills the lists by hand and reads
 * the results through build(). Random shares are checked over many draws against wide bounds.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// The builder returns a position counted from 1, so the first piece is in slot 0. The result is a
// copy and stays valid while m_vNewItems grows.
GameModel_ChessItemInfo build(GameModel_Chessboard& model)
{
    const int index = model.piece_builder();
    return model.m_vNewItems[size_t(index - 1)];
}

} // namespace

TEST(Refill, TheDropQueueComesFirstInOrder)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2");
    model.m_vGoals = {{1, 0, 99, 0}};
    // The queue holds type and stage pairs, the rate list type, stage and weight. Three builds use
    // up the queue, so the fourth falls to the weighted 5.
    model.m_vDropRule = {8, 0, 11, 1, 3, 0};
    model.m_vDropRate = {5, 0, 1};
    EXPECT_EQ(build(model).m_nType, 8);
    EXPECT_EQ(build(model).m_nStage, 1);
    EXPECT_EQ(build(model).m_nType, 3);
    EXPECT_EQ(build(model).m_nType, 5);
    EXPECT_EQ(model.m_vNewItems.size(), 4u);
}

TEST(Refill, WeightsShareOutTheOrdinaryPieces)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2");
    model.m_vGoals = {{1, 0, 99, 0}};
    // The weights add up to 4 and kind 3 has 2 of them, so about 1000 of 2000 draws are expected.
    model.m_vDropRate = {1, 0, 1, 2, 0, 1, 3, 0, 2};
    test::seedBoard(17);
    int threes = 0;
    for (int i = 0; i < 2000; ++i)
        threes += build(model).m_nType == 3;
    EXPECT_GT(threes, 850);
    EXPECT_LT(threes, 1150);
}

TEST(Refill, BombsEnterOnlyWhileGoalsAreOpen)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2");
    model.m_vGoals = {{1, 0, 99, 0}};
    // Stage 23 gives a bomb with countdown 3. Once the goal is met, the same entry yields a plain
    // piece at stage 0.
    model.m_vDropRate = {4, 23, 1};
    const GameModel_ChessItemInfo bomb = build(model);
    EXPECT_EQ(bomb.getBoomCountdown(), 3);
    EXPECT_EQ(bomb.getCount(), 0);
    model.m_vGoals[0].done = 99;
    const GameModel_ChessItemInfo fruit = build(model);
    EXPECT_EQ(fruit.getBoomCountdown(), -1);
    EXPECT_EQ(fruit.m_nStage, 0);
}

TEST(Refill, KeepGoalsTopUpMissingPieces)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2");
    model.m_vGoals = {{1, 0, 99, 0}};
    model.m_vDropRate = {1, 0, 1};
    // The weighted list holds only 1s, so the eggs counted below come from this entry.
    model.m_vKeepGoal = {12, 0, 5};
    test::seedBoard(23);
    int eggs = 0;
    for (int i = 0; i < 1000; ++i)
        eggs += build(model).m_nType == PieceType::EggThree;
    EXPECT_GT(eggs, 120) << "about a fifth of new pieces look at the keep-goal list";
    EXPECT_LT(eggs, 240);
}

TEST(Refill, WithNothingToDropFruitStillComes)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1 2");
    // No seed is set, as the result must hold for any draw.
    for (int i = 0; i < 50; ++i) {
        const GameModel_ChessItemInfo piece = build(model);
        EXPECT_TRUE(PieceType::isFruit(piece.m_nType)) << int(piece.m_nType);
    }
}
