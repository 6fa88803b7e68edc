/*
 * Checks the rules of single pieces and single cells: which pieces match, how counts, stages and
 * bomb countdowns change, what a shovel hit or a removal beside a piece does to it, and how land
 * turns fertilized. Pieces are made by hand from a type and a stage, so no board is involved. Some
 * tests run a table of cases, each on a fresh piece; others call several methods on one object,
 * and there each expectation depends on the calls before it.
 */
#include "GameLogic/Board/GameModel_ChessItemInfo.h"

#include "GameLogic/Board/GameModel_ChessItemLogic.h"
#include "GameLogic/Board/GameModel_ChessRuleInfo.h"
#include "tests/GameLogic/Board/BoardPicture.h"

#include <gtest/gtest.h>

namespace {

// Both values are cut to a byte, so a number above 255 would wrap. Fields not set here keep their
// defaults, and the tests below count on some of them, such as a count of 1 with no delta.
GameModel_ChessItemInfo piece(int type, int stage = 0)
{
    GameModel_ChessItemInfo made;
    made.m_nType = uint8_t(type);
    made.m_nStage = uint8_t(stage);
    return made;
}

} // namespace

TEST(ChessItemInfo, MatchesByTypeExceptObstaclesAndEggsOfOtherStages)
{
    // Types 8, 9, 10, 13 and 14 do not match even an identical piece. Type 12 matches at equal
    // stages, while type 3 at stage 0 still matches type 3 at stage 1.
    struct Case
    {
        GameModel_ChessItemInfo a, b;
        bool same;
    } cases[] = {
        {piece(3), piece(3, 1), true}, {piece(3), piece(4), false},         {piece(8), piece(8), false},
        {piece(9), piece(9), false},   {piece(10), piece(10), false},       {piece(13), piece(13), false},
        {piece(14), piece(14), false}, {piece(12, 1), piece(12, 2), false}, {piece(12, 2), piece(12, 2), true},
        {piece(15), piece(15), true},  {piece(25), piece(25), true},        {piece(40), piece(40), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.isSame(c.b), c.same) << int(c.a.m_nType) << ":" << int(c.a.m_nStage);
        // Asking in both directions pins that the match is symmetric.
        EXPECT_EQ(c.b.isSame(c.a), c.same);
    }
}

TEST(ChessItemInfo, CountChangesOnlyOnGoalPiecesThatMayChange)
{
    GameModel_ChessItemInfo fruit = piece(2);
    // Without a goal slot the call is ignored, so the count stays 1 and no delta is noted.
    fruit.setCount(7);
    EXPECT_EQ(fruit.m_nCount, 1);
    EXPECT_EQ(fruit.m_nCountDelta, 0);

    fruit.m_nGoalSlot = 1;
    fruit.setCount(4);
    EXPECT_EQ(fruit.m_nCount, 4);
    EXPECT_EQ(fruit.m_nCountDelta, GameModel_ChessItemInfo::kCountUp);
    fruit.setCount(2);
    EXPECT_EQ(fruit.m_nCountDelta, GameModel_ChessItemInfo::kCountDown);
    // 2 + 20 would be 22; the count stops at 10.
    fruit.addCount(20);
    EXPECT_EQ(fruit.m_nCount, 10);

    GameModel_ChessItemInfo obstacle = piece(8);
    // A goal slot is not enough for type 8: its count stays at 1.
    obstacle.m_nGoalSlot = 1;
    obstacle.setCount(5);
    EXPECT_EQ(obstacle.m_nCount, 1);
}

TEST(ChessItemInfo, LevelStagesTwentyToThirtyMakeBombs)
{
    // A countdown is the level stage less 20, so 20 gives 0 and 30 gives 10, and -1 stands for no
    // bomb. Stage 1 survives the conversion, while 5 and 31, which fit neither case, drop to 0.
    struct Case
    {
        int stage, countdown, stageAfter;
        bool bomb;
    } cases[] = {{20, 0, 0, true}, {30, 10, 0, true}, {31, -1, 0, false}, {1, -1, 1, false}, {5, -1, 0, false}};
    for (const Case& c : cases) {
        GameModel_ChessItemInfo fruit = piece(4, c.stage);
        fruit.setBombStatus(false);
        EXPECT_EQ(fruit.getBoomCountdown(), c.countdown) << c.stage;
        EXPECT_EQ(fruit.m_nStage, c.stageAfter) << c.stage;
        EXPECT_EQ(fruit.m_bBomb != 0, c.bomb) << c.stage;
        if (c.bomb)
            EXPECT_EQ(fruit.getCount(), 0);
    }
    // Type 11 is left alone although 25 lies in the bomb range.
    GameModel_ChessItemInfo egg = piece(11, 25);
    egg.setBombStatus(false);
    EXPECT_EQ(egg.m_nStage, 25);

    GameModel_ChessItemInfo bomb = piece(4, 22);
    bomb.setBombStatus(false);
    // The result tells whether the piece was clean before the call, not whether it changed: it is
    // true here and the stage still stays 0.
    EXPECT_TRUE(bomb.pollute()) << "it was clean";
    EXPECT_EQ(bomb.m_nStage, 0) << "a bomb stays clean";
    // Passing true takes the countdown away again, here from 2 back to -1.
    bomb.setBombStatus(true);
    EXPECT_EQ(bomb.getBoomCountdown(), -1);
}

TEST(ChessItemInfo, ObstaclesReactToRemovalsBeside)
{
    GameModel_ChessItemInfo erupt = piece(9);
    // Three removals beside it raise the stage to 3; the fourth call returns false and starts the
    // piece over at stage 0.
    for (int stage = 1; stage <= 3; ++stage) {
        EXPECT_TRUE(erupt.changeByRemoveAround());
        EXPECT_EQ(erupt.m_nStage, stage);
    }
    EXPECT_FALSE(erupt.changeByRemoveAround());
    EXPECT_EQ(erupt.m_nStage, 0);

    GameModel_ChessItemInfo stage = piece(8, 3);
    uint8_t kind = 0;
    // The list starts with a value in it to show that isEnd empties it when the piece has nothing
    // to report there.
    std::vector<uint8_t> list{9};
    EXPECT_TRUE(stage.isEnd(kind, list));
    EXPECT_EQ(kind, EndKind::Clear);
    EXPECT_TRUE(list.empty());

    // This piece survives its end: it reports the eruption with a 4 in the list and goes back to
    // stage 0.
    GameModel_ChessItemInfo thrower = piece(9, 3);
    EXPECT_TRUE(thrower.isEnd(kind, list));
    EXPECT_EQ(kind, EndKind::Erupt);
    EXPECT_EQ(list, std::vector<uint8_t>{4});
    EXPECT_EQ(thrower.m_nStage, 0);

    GameModel_ChessItemInfo fruit = piece(1);
    // 77 is a marker that shows kind is left untouched when isEnd returns false.
    kind = 77;
    EXPECT_FALSE(fruit.isEnd(kind, list));
    EXPECT_EQ(kind, 77);
}

TEST(ChessItemLogic, ShovelAdvancesObstaclesAndEggs)
{
    // One hit can both advance a piece and finish it. Type 9 at stage 2 reaches 3, which is its
    // end, so it is already back at 0 when the call returns, with {4} in the list. Type 11 stops
    // at stage 1.
    struct Case
    {
        int type, stage, stageAfter, result;
        std::vector<uint8_t> list;
    } cases[] = {
        {1, 0, 0, ShovelOutcome::Remove, {}},   {8, 0, 1, ShovelOutcome::None, {}},
        {8, 2, 3, ShovelOutcome::Remove, {3}},  {9, 1, 2, ShovelOutcome::Shake, {}},
        {9, 2, 0, ShovelOutcome::Erupt, {4}},   {11, 0, 1, ShovelOutcome::None, {}},
        {11, 1, 1, ShovelOutcome::None, {}},    {12, 1, 2, ShovelOutcome::None, {}},
        {13, 0, 0, ShovelOutcome::Disturb, {}}, {14, 0, 0, ShovelOutcome::Jump, {}},
        {10, 0, 0, ShovelOutcome::None, {}},
    };
    for (const Case& c : cases) {
        GameModel_ChessItemInfo hit = piece(c.type, c.stage);
        int result = -1;
        std::vector<uint8_t> list;
        GameModel_ChessItemLogic::shovel(&hit, result, list);
        EXPECT_EQ(hit.m_nStage, c.stageAfter) << c.type << ":" << c.stage;
        EXPECT_EQ(result, c.result) << c.type << ":" << c.stage;
        EXPECT_EQ(list, c.list) << c.type << ":" << c.stage;
    }
    // crack_egg takes type 12 from stage 0 straight to 2, where shovel moves it from 1 to 2. At 2
    // it can be neither cracked again nor shovelled.
    GameModel_ChessItemInfo egg = piece(12);
    EXPECT_TRUE(GameModel_ChessItemLogic::crack_egg(&egg, -1));
    EXPECT_EQ(egg.m_nStage, 2);
    EXPECT_FALSE(GameModel_ChessItemLogic::crack_egg(&egg, -1));
    EXPECT_FALSE(GameModel_ChessItemLogic::canShovel(&egg));
    EXPECT_FALSE(GameModel_ChessItemLogic::fusion(nullptr));
}

TEST(ChessItemLogic, ShovelSoundFollowsTheStageReached)
{
    // playEffect_shovel receives just the piece, yet its sounds end up in this object, so the host
    // has to exist before the first call.
    test::RecordingHost host;
    GameModel_ChessItemInfo egg = piece(11, 2);
    GameModel_ChessItemLogic::playEffect_shovel(&egg);
    GameModel_ChessItemInfo stage = piece(8, 3);
    GameModel_ChessItemLogic::playEffect_shovel(&stage);
    GameModel_ChessItemInfo fruit = piece(1);
    GameModel_ChessItemLogic::playEffect_shovel(&fruit);
    EXPECT_EQ(host.effects, (std::vector<std::string>{"fx_12", "fx_27", "fx_17"}));
}

TEST(ChessRuleInfo, LandChanges)
{
    GameModel_ChessRuleInfo cell;
    // fertilize leaves both kinds of land as they are; power_fertilize turns both into fertilized
    // land. A cell without land, checked last, is not changed by the stronger call either.
    for (uint8_t land : {CellLand::Polluted, CellLand::SpiderWeb}) {
        cell.m_nLand = land;
        cell.fertilize();
        EXPECT_EQ(cell.m_nLand, land);
        cell.power_fertilize();
        EXPECT_EQ(cell.m_nLand, CellLand::Fertilized);
    }
    cell.m_nLand = CellLand::None;
    cell.power_fertilize();
    EXPECT_EQ(cell.m_nLand, CellLand::None);
}
