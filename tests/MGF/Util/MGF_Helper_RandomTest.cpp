/*
 * Checks the random helpers against fixed numbers and by counting draws. The helpers share one
 * generator, so a test seeds it, makes some calls and compares the next rndInt with the same
 * position in a freshly seeded run. Equal values mean that both runs drew equally often.
 */
#include "MGF/Util/MGF_Helper.h"

#include "MGF/Util/MGF_Helper_RandomNumberGenerator.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <vector>

TEST(MGF_Helper_Random, ReplaysTheSequenceOfASeed)
{
    MGF_Helper::rndSeed(1);
    EXPECT_EQ(MGF_Helper::rndInt(), 2744979u);
    EXPECT_EQ(MGF_Helper::rndInt(), 3357697732u);
    EXPECT_EQ(MGF_Helper::rndInt(), 415151687u);

    // Seeding again restarts the sequence. The digits follow the raw numbers above by remainder:
    // 2744979 gives 9, 3357697732 gives 2 and 415151687 gives 7.
    MGF_Helper::rndSeed(1);
    for (const int digit : {9, 2, 7, 3, 1})
        EXPECT_EQ(MGF_Helper::rndInt(0, 9), digit);

    MGF_Helper::rndSeed(1);
    EXPECT_NEAR(MGF_Helper::rndFloat(0, 1), 0.00062562f, 1e-7f);
}

TEST(MGF_Helper_Random, SeedZeroTakesTheClockSecond)
{
    engine::clock::setManual(1'700'000'000.25);
    MGF_Helper::rndSeed(0);
    const auto first = MGF_Helper::rndInt();
    // Moves from .25 to .75 within one second, so the seed stays the same; the later step of 1
    // reaches the next second.
    engine::clock::advance(0.5);
    MGF_Helper::rndSeed(0);
    EXPECT_EQ(MGF_Helper::rndInt(), first);
    engine::clock::advance(1);
    MGF_Helper::rndSeed(0);
    EXPECT_NE(MGF_Helper::rndInt(), first);
    // Ends the manual time so that it does not carry over into other tests.
    engine::clock::useSystemClock();
}

TEST(MGF_Helper_Random, RangesReachBothEndsAndAlwaysStep)
{
    MGF_Helper::rndSeed(7);
    EXPECT_EQ(MGF_Helper::rndInt(5, 5), 5);
    // A range of one value still uses up a number, so this is the second of seed 7, as in the run
    // below.
    const auto afterOne = MGF_Helper::rndInt();
    MGF_Helper::rndSeed(7);
    MGF_Helper::rndInt();
    EXPECT_EQ(MGF_Helper::rndInt(), afterOne);

    // The widest range wraps its width to 0 no more than a narrow one does: it still lands in range.
    bool low = false, high = false;
    for (int i = 0; i < 2000; ++i) {
        const int value = MGF_Helper::rndInt(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LE(value, 3);
        low = low || value == -3;
        high = high || value == 3;
    }
    EXPECT_TRUE(low && high);
    for (std::uint32_t b : {1u, 7u, 1000u}) {
        EXPECT_FALSE(MGF_Helper::rndRate(0, b));
        EXPECT_TRUE(MGF_Helper::rndRate(b, b));
    }
    const float value = MGF_Helper::rndFloat_normal(2, 4, 1);
    EXPECT_GE(value, 2);
    EXPECT_LE(value, 4);
}

TEST(MGF_Helper_Random, SeededValuesLeaveTheGeneratorAlone)
{
    MGF_Helper::rndSeed(3);
    EXPECT_EQ(MGF_Helper::rndDefineInt(0, 99, 1), 36);
    EXPECT_EQ(MGF_Helper::rndDefineInt(0, 99, 0), 91);
    EXPECT_EQ(MGF_Helper::rndDefineFloat(0, 1, 5), MGF_Helper::rndDefineFloat(0, 1, 5));
    const auto next = MGF_Helper::rndInt();
    MGF_Helper::rndSeed(3);
    EXPECT_EQ(MGF_Helper::rndInt(), next);
}

TEST(MGF_Helper_Random, ShuffleDrawsOncePerElementButTheLast)
{
    const MGF_Helper_RandomNumberGenerator generator;
    MGF_Helper::rndSeed(11);
    std::vector<int> one{1};
    generator.shuffle(one.begin(), one.end());
    // One element needs no draw, so this is still the first number of seed 11; three elements use
    // two draws and leave the third.
    const auto untouched = MGF_Helper::rndInt();

    MGF_Helper::rndSeed(11);
    std::vector<int> three{1, 2, 3};
    generator.shuffle(three.begin(), three.end());
    MGF_Helper::rndSeed(11);
    MGF_Helper::rndInt();
    MGF_Helper::rndInt();
    const auto afterTwo = MGF_Helper::rndInt();

    MGF_Helper::rndSeed(11);
    EXPECT_EQ(MGF_Helper::rndInt(), untouched);
    MGF_Helper::rndSeed(11);
    generator.shuffle(three.begin(), three.end());
    EXPECT_EQ(MGF_Helper::rndInt(), afterTwo);
    EXPECT_EQ(generator(1), 0);
}
