/*
 * Checks the string hashes, the prime search and the time helpers against fixed numbers. The clock
 * tests set the engine clock by hand and move it forward, so no result depends on the real time.
 * The date tests fix the local zone through a ZoneScope, because days and date texts are worked
 * out in local time. Both settings hold for the whole process, so each has to be given back when
 * its test ends.
 */
#include "MGF/Util/MGF_Helper.h"

#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// Central European time with its summer rule, spelled out so that no zone files are needed.
constexpr const char* kZoneWithSummerTime = "CET-1CEST,M3.5.0,M10.5.0/3";

// Sets the zone for as long as the object lives. tzset makes the C library take up the changed TZ
// at once, on the way in and on the way out. Scopes must not be nested, because the end of the
// inner one removes the zone altogether.
class ZoneScope
{
public:
    explicit ZoneScope(const char* zone)
    {
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ZoneScope()
    {
        unsetenv("TZ");
        tzset();
    }
};

} // namespace

TEST(MGF_Helper_Hash, MatchesItsKnownValues)
{
    EXPECT_EQ(MGF_Helper::string_hash(nullptr), 0u);
    EXPECT_EQ(MGF_Helper::string_hash(""), 0u);
    EXPECT_EQ(MGF_Helper::string_hash("a"), 97u);
    // Each step multiplies by 65599 and adds the next byte: 97 * 65599 + 98 = 6363201.
    EXPECT_EQ(MGF_Helper::string_hash("ab"), 6363201u);
    EXPECT_EQ(MGF_Helper::string_hash("abc"), 807794786u);
    // The byte counts as signed here, as -61, and the result is kept to 31 bits: 2147483648 - 61 =
    // 2147483587.
    EXPECT_EQ(MGF_Helper::string_hash("\xc3"), 2147483587u);
    EXPECT_EQ(MGF_Helper::string_hashEx(nullptr), 1u);
    EXPECT_EQ(MGF_Helper::string_hashEx(""), 1u);
    EXPECT_EQ(MGF_Helper::string_hashEx("a"), 740u);
    EXPECT_EQ(MGF_Helper::string_hashEx("ab"), 194194u);
    // This hash takes the same byte as 195: (5 * 195 + 256) ^ 1 = 1230, just as (5 * 97 + 256) ^ 1
    // = 740 for "a".
    EXPECT_EQ(MGF_Helper::string_hashEx("\xc3"), 1230u);
}

TEST(MGF_Helper_Prime, FindsTheLargestPrimeBelow)
{
    // The result lies strictly below the argument, so 11 gives 7 and not 11. The exceptions are 2,
    // which gives itself, and 0 and 1, which give 1.
    const std::pair<std::uint32_t, std::uint32_t> cases[] = {{0, 1}, {1, 1},  {2, 2},   {3, 2},    {4, 3},
                                                             {5, 3}, {11, 7}, {12, 11}, {100, 97}, {7920, 7919}};
    for (const auto& [n, prime] : cases)
        EXPECT_EQ(MGF_Helper::prime_maxInRange(n), prime) << n;
}

TEST(MGF_Helper_Time, ReadsTheGameClock)
{
    engine::clock::setManual(1'000'000'000.5);
    // The half second is dropped, not rounded up.
    EXPECT_EQ(MGF_Helper::time_now(), 1'000'000'000);
    const int before = MGF_Helper::time_getCurrentTime();
    engine::clock::advance(1.5);
    EXPECT_NEAR(MGF_Helper::time_getCurrentTime() - before, 1500, 1);
    // The millisecond clock wraps; differences still hold across the wrap.
    engine::clock::setManual(2147483.0);
    // 2147483 seconds are 2147483000 ms, 647 short of the largest int, so one more second turns
    // the value negative.
    const int beforeWrap = MGF_Helper::time_getCurrentTime();
    engine::clock::advance(1);
    EXPECT_LT(MGF_Helper::time_getCurrentTime(), 0);
    // Subtracting as unsigned works modulo 2^32 and gives the true 1000 ms. The signed subtraction
    // would overflow.
    EXPECT_EQ(
        static_cast<int>(static_cast<unsigned>(MGF_Helper::time_getCurrentTime()) - static_cast<unsigned>(beforeWrap)),
        1000);
    // The clock is shared, so later tests would otherwise see it standing still.
    engine::clock::useSystemClock();
}

TEST(MGF_Helper_Time, ComparesDaysInLocalTime)
{
    const ZoneScope utc("UTC0");
    // The last second of one day, the first of the next, and an hour later. The difference is the
    // second argument minus the first: 3600 + 1.
    const std::time_t evening = 86400 * 100 - 1, midnight = 86400 * 100, later = midnight + 3600;
    EXPECT_EQ(MGF_Helper::time_diff(&evening, &later), 3601);
    EXPECT_EQ(MGF_Helper::time_diff(&later, &evening), -3601);
    EXPECT_EQ(MGF_Helper::time_diff(nullptr, &later), 0);
    EXPECT_TRUE(MGF_Helper::time_isSameDay(&later, &later));
    EXPECT_TRUE(MGF_Helper::time_isSameDay(&later, &midnight));
    EXPECT_FALSE(MGF_Helper::time_isSameDay(&evening, &midnight));
    // Exactly 365 days on it is 11 April again, so only the year tells the two days apart.
    const std::time_t nextYear = midnight + 365 * 86400;
    EXPECT_FALSE(MGF_Helper::time_isSameDay(&midnight, &nextYear));
    EXPECT_FALSE(MGF_Helper::time_isSameDay(nullptr, &midnight));
}

TEST(MGF_Helper_Time, WritesAndReadsLocalTimeTexts)
{
    const ZoneScope utc("UTC0");
    const std::time_t epoch = 0;
    EXPECT_EQ(MGF_Helper::time_ttos(&epoch), "1970-01-01 00:00:00");
    EXPECT_EQ(MGF_Helper::time_ttos(nullptr), "");
    std::time_t read = 5;
    MGF_Helper::time_stot("2001-9-9 1:46:40", &read);
    EXPECT_EQ(read, 1'000'000'000);
    // A date without a time is refused and leaves the target as it was. Midnight of that day would
    // be 999993600.
    MGF_Helper::time_stot("2001-09-09", &read);
    EXPECT_EQ(read, 1'000'000'000);
    // There is nothing to compare; the call only has to return with a null target.
    MGF_Helper::time_stot("2001-09-09 01:46:40", nullptr);
}

TEST(MGF_Helper_Time, ASummerTimeReadsBackAsWritten)
{
    const ZoneScope zone(kZoneWithSummerTime);
    // The first time falls in September 2001, under summer time, the second in January 2002,
    // outside it. The text names no offset, so reading has to work out which one applies; a fixed
    // choice would put one of the two an hour off.
    for (const std::time_t time : {std::time_t{1'000'000'000}, std::time_t{1'010'000'000}}) {
        const std::string text = MGF_Helper::time_ttos(&time);
        std::time_t read = 0;
        MGF_Helper::time_stot(text, &read);
        EXPECT_EQ(read, time) << text;
    }
}
