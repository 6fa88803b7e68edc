#include "GameLogic/Board/GameModel_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// A swap on the first board of a level that brings something new, for its guide to point at.
struct GuideSwap
{
    int level;
    int x;
    int y;
    int direction;
    int result;
    /// For a line: how long its longest run is at least.
    int longest;
};

// clang-format off
constexpr GuideSwap kGuideSwaps[] = {
    {1,  1, 3, MoveDirection::Down,  SwapResult::Match, 3},  // the first swap: three cherries
    {3,  4, 4, MoveDirection::Down,  SwapResult::Match, 4},  // four pears in a row
    {4,  4, 6, MoveDirection::Down,  SwapResult::Match, 3},  // pears onto grass
    {7,  4, 2, MoveDirection::Left,  SwapResult::Match, 3},  // cherries beside two hay bales
    {8,  4, 1, MoveDirection::Up,    SwapResult::Match, 3},  // cherries under the bales
    {9,  4, 5, MoveDirection::Down,  SwapResult::Match, 3},  // grapes through a frosted grape
    {11, 3, 3, MoveDirection::Down,  SwapResult::Match, 5},  // five melons
    {15, 3, 5, MoveDirection::Up,    SwapResult::Match, 3},  // three large eggs a stage from hatching
    {17, 2, 4, MoveDirection::Up,    SwapResult::Match, 3},  // three small eggs
    {21, 2, 5, MoveDirection::Down,  SwapResult::Boom, 0},
    {22, 3, 5, MoveDirection::Down,  SwapResult::SuperTractor, 0},
    {23, 2, 5, MoveDirection::Right, SwapResult::AirDrop, 0},
    {25, 3, 5, MoveDirection::Down,  SwapResult::Match, 3},  // cherries beside the sunflower
    {29, 2, 5, MoveDirection::Right, SwapResult::Fusion, 0}, // the nest onto grapes
    {31, 3, 5, MoveDirection::Down,  SwapResult::Match, 3},  // oranges beside the frog
    {32, 3, 3, MoveDirection::Up,    SwapResult::Match, 3},  // cherries through a bomb
    {44, 5, 5, MoveDirection::Down,  SwapResult::Match, 3},  // three spiders
};
// clang-format on

int longestRun(const GameModel_Chessboard& model)
{
    int longest = 0;
    for (const GameModel_PieceRemove& group : model.m_vRemoveInfo) {
        if (group.hasRowRun())
            longest = std::max(longest, group.colLast - group.colFirst + 1);
        if (group.hasColumnRun())
            longest = std::max(longest, group.rowLast - group.rowFirst + 1);
    }
    return longest;
}

} // namespace

// The levels that bring something new draw their whole first board, so that their guides can show one swap; that
// swap must still be there, and do what the guide says, whatever the seed.
TEST(GuideSwaps, EachIntroducingLevelStartsWithTheSwapItsGuideShows)
{
    const test::WritableFolder folder;
    std::filesystem::create_directories(folder.path() / "game_cfg");
    std::filesystem::copy_file(test::buildFolder() / "res" / "map.db", folder.path() / "game_cfg" / "map.db");
    for (const GuideSwap& swap : kGuideSwaps) {
        for (const int seed : {1, 2}) {
            MGF_Helper::rndSeed(seed);
            GameModel_Chessboard model;
            ASSERT_TRUE(model.loadMapData(swap.level)) << "level " << swap.level;
            ASSERT_TRUE(model.canSwap(swap.x, swap.y, swap.direction)) << "level " << swap.level;
            EXPECT_EQ(model.hasRemoveByMove(swap.x, swap.y, swap.direction), swap.result) << "level " << swap.level;
            if (swap.result == SwapResult::Match)
                EXPECT_GE(longestRun(model), swap.longest) << "level " << swap.level;
        }
    }
}
