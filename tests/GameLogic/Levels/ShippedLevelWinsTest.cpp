#include "tests/support/LevelPlayer.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

/// The seed that wins each level, as `./check levels --record` writes them.
std::map<int, int> winningSeeds()
{
    std::map<int, int> seeds;
    std::ifstream in(test::sourceFolder() / "tests" / "GameLogic" / "Levels" / "winning_seeds.txt");
    for (int level = 0, seed = 0; in >> level >> seed;)
        seeds[level] = seed;
    return seeds;
}

} // namespace

// Each shipped level, loaded from the level database by the game's own loader and played by touch, is won by the
// careful player from the board of its recorded seed: no level is out of reach, and none stops answering.
TEST(ShippedLevelWins, EveryLevelIsWonWithItsSeed)
{
    const auto database = test::buildFolder() / "res" / "map.db";
    const std::vector<int> levels = test::shippedLevels(database);
    ASSERT_FALSE(levels.empty()) << "the build compiles the levels first";
    const std::map<int, int> seeds = winningSeeds();
    test::LevelPlayer player(database);
    for (const int level : levels) {
        const auto seed = seeds.find(level);
        if (seed == seeds.end() || seed->second == 0) {
            ADD_FAILURE() << "level " << level << " has no winning seed: ./check levels --record "
                          << "tests/GameLogic/Levels/winning_seeds.txt";
            continue;
        }
        const test::LevelOutcome outcome = player.play(level, seed->second);
        EXPECT_TRUE(outcome.loaded) << "level " << level;
        EXPECT_EQ(outcome.problem, "") << "level " << level;
        EXPECT_TRUE(outcome.won) << "level " << level << " with seed " << seed->second << ": " << outcome.percent
                                 << " %";
    }
}
