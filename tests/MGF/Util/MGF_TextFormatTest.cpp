/*
 * Checks how a format text is filled from a list of values that are either numbers or strings.
 * Conversions take the values in order, and whatever cannot be filled stays in the result as
 * written.
 */
#include "MGF/Util/MGF_TextFormat.h"

#include <gtest/gtest.h>

namespace {

TEST(MGF_TextFormatTest, FillsTheConversionsTheTextsUse)
{
    struct Case
    {
        std::string format;
        std::vector<MGF_TextFormat::Value> values;
        std::string filled;
    };
    // In the bracketed case 42 is padded with spaces and -7 with zeros after its sign, which
    // counts towards the width of 4. A width only pads, so 123 is not cut by %02d.
    const Case cases[] = {
        {"%d:%02d", {12, 34}, "12:34"},
        {"%d:%02d", {0, 5}, "0:05"},
        {"Next life in\n%d min %d s", {7, 5}, "Next life in\n7 min 5 s"},
        {"[%4d] [%04d] [%-3]", {42, -7}, "[  42] [-007] [%-3]"},
        {"%02d", {123}, "123"},
        {"%s asks for %d lives", {std::string("Ann_B"), 2}, "Ann_B asks for 2 lives"},
        {"[%5s]", {std::string("ab")}, "[   ab]"},
        {"100%% sure, %d%%", {7}, "100% sure, 7%"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MGF_TextFormat::fill(c.format, c.values), c.filled) << c.format;
}

// Whatever a translator writes, only the known conversions are filled and nothing is read past the values given.
TEST(MGF_TextFormatTest, LeavesWhatItCannotFillAsItStands)
{
    EXPECT_EQ(MGF_TextFormat::fill("%d %d %d", {1, 2}), "1 2 %d") << "more conversions than values";
    // The unfilled %s still uses up its value 3, so %d receives 4.
    EXPECT_EQ(MGF_TextFormat::fill("%s then %d", {3, 4}), "%s then 4") << "a number where a text goes";
    EXPECT_EQ(MGF_TextFormat::fill("%d", {std::string("x")}), "%d");
    EXPECT_EQ(MGF_TextFormat::fill("%name% helped %n %x %f %", {5}), "%name% helped %n %x %f %");
    EXPECT_EQ(MGF_TextFormat::fill("%999999999d|%65d", {1, 2}), "%999999999d|%65d") << "no field that wide";
    // 64 is the widest field filled; 65 above is left as text.
    EXPECT_EQ(MGF_TextFormat::fill("%64d", {1}).size(), 64u);
    EXPECT_EQ(MGF_TextFormat::fill("", {1}), "");
    EXPECT_EQ(MGF_TextFormat::fill("%d分%02d秒", {12, 3}), "12分03秒");
}

} // namespace
