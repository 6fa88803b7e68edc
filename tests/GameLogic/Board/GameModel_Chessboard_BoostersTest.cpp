/*
 * Checks the boosters used during play: where each may be aimed, what the shovel and the egg
 * cracker do to the board, and which boosters a level offers. The effects are read from the lists
 * the model fills for removals, eruptions and jumps, and from the pieces themselves.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

TEST(Boosters, TargetsDependOnTheBooster)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "1@ S F g:1 2");
    // Booster 1 works on the locked fruit and on the obstacle, where 6 is refused. Boosters 6 and
    // 8 need the free fruit at x 4.
    struct Case
    {
        int x, id;
        bool hit;
    } cases[] = {{0, 1, true},  {0, 6, false}, {0, 8, false}, {1, 1, true},  {1, 6, false}, {2, 1, false},
                 {3, 1, false}, {4, 6, true},  {4, 8, true},  {4, 7, false}, {4, 9, false}, {4, 10, false}};
    for (const Case& c : cases)
        EXPECT_EQ(model.canHitByProp(c.x, 0, c.id), c.hit) << c.x << " with " << c.id;
}

TEST(Boosters, TheShovelBreaksLocksThenHits)
{
    GameModel_Chessboard model;
    test::drawBoard(model, R"(
        2 3 4 5 1 2 3 4
        1@ S:1 E:2 J 2 3 4 5
    )");
    // The goal wants type 8 with sub type 3, so the goal slot is expected once the second hit
    // takes the obstacle from stage 2 to 3.
    model.m_vGoals = {{8, 3, 1, 0}};
    // The first hit is spent on the lock; the second one lists the fruit for removal.
    model.func_shovel(0, 0);
    EXPECT_FALSE(model.getRuleInfo(0, 0)->isLockSky());
    EXPECT_TRUE(model.m_vSilentRemove.empty());
    model.func_shovel(0, 0);
    EXPECT_EQ(model.m_vSilentRemove, (GameModel_Chessboard::Bytes{0, 0}));

    model.func_shovel(1, 0);
    EXPECT_EQ(model.getItemInfo(1, 0)->m_nStage, 2);
    model.func_shovel(1, 0);
    EXPECT_TRUE(model.getItemInfo(1, 0)->m_bWillRemove);
    EXPECT_EQ(model.getItemInfo(1, 0)->m_nGoalSlot, 1);

    // The thrown targets are drawn at random, so the seed fixes them. Four targets of x and y make
    // 8 values.
    test::seedBoard(8);
    model.func_shovel(2, 0);
    ASSERT_EQ(model.m_vEruptInfo.size(), 1u);
    EXPECT_EQ(model.m_vEruptInfo[0].targets.size(), 8u) << "four fruit thrown";
    model.func_shovel(3, 0);
    ASSERT_EQ(model.m_vJumpInfo.size(), 2u);
    EXPECT_EQ(model.m_vJumpInfo[0].type, PieceType::EggTwo);
}

TEST(Boosters, TheEggCrackerCracksEveryEgg)
{
    GameModel_Chessboard model;
    test::drawBoard(model, "G g G:2 1");
    model.func_crackAllEgg(-1);
    EXPECT_EQ(model.getItemInfo(0, 0)->m_nStage, 2);
    EXPECT_EQ(model.getItemInfo(1, 0)->m_nStage, 1);
    EXPECT_EQ(model.getItemInfo(2, 0)->m_nStage, 2);
}

TEST(Boosters, TheLevelOffersTheBoostersItAllows)
{
    test::RecordingHost host;
    // Pairs of booster and stock. The 0 in the level's list ends it, so 8 is not offered although
    // the player has one; 6 is offered with a stock of 0.
    host.inLevel = {{1, 2}, {8, 1}, {6, 0}};
    GameModel_Chessboard model;
    model.init_canUsingPropInfo({1, 6, 0, 8});
    EXPECT_EQ(model.getPropInfo(), (std::vector<int>{1, 2, 6, 0}));
}
