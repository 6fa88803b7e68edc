/*
 * Checks how pollution and land affect pieces: spreading through runs, the effect of each kind of
 * land on the piece standing on it, and the cleanup booster. In the drawings ":1" is a polluted
 * fruit, "~" polluted land and "+" grass.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

TEST(Land, PollutionSpreadsAlongTheRunsItTouches)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        3 2 4
        3:1 4 1
        3 2 2
        1 3 3
    )");
    // This completes 3 3 3 along the bottom and a column of four above the corner, which holds the
    // polluted fruit at (0,2). Pollution reaches the other five cells, listed as x,y pairs.
    model.getItemInfo(0, 0)->m_nType = 3;
    model.piece_check_canRemove();
    const auto polluted = model.piece_getPolluteBlock_WillRemovePiece();
    EXPECT_EQ(polluted, (GameModel_Chessboard::Bytes{0, 0, 1, 0, 2, 0, 0, 1, 0, 3}));
    for (const auto& [x, y] : {std::pair{1, 0}, {0, 3}})
        EXPECT_TRUE(model.isPollution(x, y));
}

TEST(Land, LandActsOnTheFruitStandingOnIt)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1~ 2:1+ 3:22~ S~ 4+");
    // The bomb must be made first: stage 22 becomes a countdown, and the land step then finds a
    // bomb that it leaves clean.
    model.getItemInfo(2, 0)->setBombStatus(false);
    model.m_vGoals = {{4, 0, 9, 0}};
    model.GrassLandAddCount();
    model.piece_check_byLand();
    EXPECT_TRUE(model.isPollution(0, 0));
    EXPECT_FALSE(model.isPollution(1, 0));
    EXPECT_FALSE(model.isPollution(2, 0)) << "bombs stay clean";
    EXPECT_EQ(model.getItemInfo(3, 0)->m_nStage, 0);
    EXPECT_EQ(model.getItemInfo(4, 0)->m_nCount, 3) << "a goal fruit on grass is worth three";
}

TEST(Land, CleanupCuresFruitOnCleanLandOnly)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1:1= 2:1~ 3:1 4:1+");
    // The result lists the cured cells. The fruit at x 2 has no land mark and stays polluted, like
    // the one on polluted land.
    EXPECT_EQ(model.func_cureAllPlant(), (std::vector<int>{0, 3}));
    EXPECT_TRUE(model.isPollution(1, 0));
    EXPECT_TRUE(model.isPollution(2, 0));
}
