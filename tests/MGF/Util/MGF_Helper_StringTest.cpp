/*
 * Fixes the results of the text helpers for comparing, trimming, converting, splitting, joining,
 * replacing and validating, with odd input given as much room as plain input. Some helpers return
 * their result and others change the string, buffer or list handed to them. Tests of the second
 * kind reuse one variable, or start it with old content, to show whether a call appends,
 * overwrites or leaves it alone.
 */
#include "MGF/Util/MGF_Helper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

using H = MGF_Helper;
using Strings = std::vector<std::string>;

TEST(MGF_Helper_String, ComparesLooselyOnlyWhereAsked)
{
    EXPECT_TRUE(H::string_eq_case("Abc", "aBC"));
    // These pairs agree in the low five bits of their bytes: '[' is 0x5B and '{' is 0x7B, both
    // ending in 0x1B, while '1' is 0x31 and 'Q' is 0x51, both ending in 0x11.
    EXPECT_TRUE(H::string_eq_case("[", "{"));
    EXPECT_TRUE(H::string_eq_case("@1", "`Q"));
    EXPECT_FALSE(H::string_eq_case("ab", "abc"));
    EXPECT_FALSE(H::string_eq_case("a", "b"));
    EXPECT_TRUE(H::string_startsWith("abc", ""));
    EXPECT_TRUE(H::string_endsWith("abc", ""));
    // An ending longer than the text is simply no match; the length has to be compared before the
    // bytes.
    EXPECT_FALSE(H::string_endsWith("ab", "abc"));
    EXPECT_FALSE(H::string_startsWith("ab", "abc"));
}

TEST(MGF_Helper_String, TrimsStringsAndBuffers)
{
    EXPECT_EQ(H::string_trim(" \tx \r\n"), "x");
    EXPECT_EQ(H::string_trim(" \r\n"), "");
    EXPECT_EQ(H::string_trim_left("  a "), "a ");
    EXPECT_EQ(H::string_trim_right("  a \n"), "  a");

    // The buffer forms know only spaces and tabs.
    char buffer[] = "\t x \r";
    // The trailing \r is neither space nor tab, so trimming from the right stops at once and the
    // space before it survives.
    H::string_trim(buffer);
    EXPECT_STREQ(buffer, "x \r");
    char property[] = "k:v";
    // With a separator the text up to and including it is cut away, but "k:" below stays whole
    // because nothing follows the colon.
    H::string_trim_left(property, ':');
    EXPECT_STREQ(property, "v");
    char trailing[] = "k:";
    H::string_trim_left(trailing, ':');
    EXPECT_STREQ(trailing, "k:");
    char path[] = "a/b/c";
    // Cuts from the last separator on, so "a/b/c" keeps "a/b". Without a separator the buffer ends
    // up empty, unlike the left form, which leaves "k:" alone.
    H::string_trim_right(path, '/');
    EXPECT_STREQ(path, "a/b");
    char plain[] = "abc";
    H::string_trim_right(plain, '/');
    EXPECT_STREQ(plain, "");
    // The cast picks the buffer overload, which must accept null without reading from it.
    H::string_trim(static_cast<char*>(nullptr));
}

TEST(MGF_Helper_String, ConvertsTextToIntegers)
{
    // The fallback stands for text with a wrong character in it. Empty text and a lone plus sign
    // contain no wrong character and give 0 instead. 4294967297 is 2^32 + 1 and wraps around to 1.
    struct Case
    {
        const char* text;
        int fallback;
        int expected;
    };
    for (const Case& c : {Case{"-12", 7, -12},
                          {"+5", 7, 5},
                          {"12a", 7, 7},
                          {"-x", 7, 7},
                          {"", 7, 0},
                          {"+", 7, 0},
                          {" 1", 7, 7},
                          {"4294967297", 0, 1},
                          {"-2147483648", 0, std::numeric_limits<int>::min()}})
        EXPECT_EQ(H::string_atoi(c.text, c.fallback), c.expected) << c.text;
    // The explicit length puts a zero byte and an x into the string. Reading ends at the zero
    // byte, so the result is 12 and not the fallback 7.
    EXPECT_EQ(H::string_atoi(std::string("12\0x", 4), 7), 12);
    // The 64-bit form is unsigned and takes no minus sign, so the fallback 5 comes back.
    EXPECT_EQ(H::string_atoi64("-1", 5), 5u);
    EXPECT_EQ(H::string_atoi64("18446744073709551615", 5), std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(H::string_itoa(std::numeric_limits<int>::min()), "-2147483648");
    EXPECT_EQ(H::string_itoa(0), "0");
    EXPECT_EQ(H::string_itoa(4000000000u), "4000000000");
    EXPECT_EQ(H::string_itoa(std::uint64_t{1} << 40), "1099511627776");
    EXPECT_EQ(H::string_htoi('b'), 11);
    EXPECT_EQ(H::string_htoi('F'), 15);
    EXPECT_EQ(H::string_htoi('g'), -1);
}

TEST(MGF_Helper_String, ReadsFloatsByteByByte)
{
    EXPECT_FLOAT_EQ(H::string_atof("12.5", 9), 12.5f);
    EXPECT_FLOAT_EQ(H::string_atof("-0.25", 9), -0.25f);
    EXPECT_FLOAT_EQ(H::string_atof("", 9), 0);
    // A second point is taken as a digit: '.' is 46 and '0' is 48, which makes it -2. The sum is 1
    // + 0 - 0.02 + 0.003 = 0.983.
    EXPECT_FLOAT_EQ(H::string_atof("1.0.3", 9), 0.983f);
    // The comma is 44, so it counts as the digit -4: 3 * 10 - 4 = 26, then 26 * 10 + 5 = 265.
    EXPECT_FLOAT_EQ(H::string_atof("3,5", 9), 265);
    // A lone minus gives negative zero, which compares equal to 0; only the sign bit shows the
    // difference.
    EXPECT_TRUE(std::signbit(H::string_atof("-", 0)));
    EXPECT_EQ(H::string_ftoa(2), "2.000000");
    EXPECT_EQ(H::string_ftoa(-1.5f), "-1.500000");
    // 31 digits before the point, the point itself and six decimals make 38 characters.
    EXPECT_EQ(H::string_ftoa(1e30f).size(), 38u);
}

TEST(MGF_Helper_String, ReadsFlags)
{
    for (const char* yes : {"true", "TRUE", "On", "YES", "1"})
        EXPECT_TRUE(H::string_atob(yes)) << yes;
    // The whole text has to match, so "1 " with its space and the short form "y" count as false.
    for (const char* no : {"", "0", "1 ", "y", "false", "no"})
        EXPECT_FALSE(H::string_atob(no)) << no;
    EXPECT_EQ(H::string_btoa(true), "true");
}

TEST(MGF_Helper_String, SplitsKeepingEmptyPiecesAndAppending)
{
    Strings list{"old"};
    H::string_split("a,,b,", list, ",");
    // The earlier entry stays in front because splitting appends; callers that want only the new
    // pieces clear the list first.
    EXPECT_EQ(list, (Strings{"old", "a", "", "b", ""}));
    list.clear();
    H::string_split("", list, ",");
    EXPECT_EQ(list, Strings{""});
    list.clear();
    H::string_split(",", list, ",");
    EXPECT_EQ(list, (Strings{"", ""}));
    list.clear();
    H::string_split("aaa", list, "aa");
    // The match at the start uses up two letters, and the single one left cannot match again.
    EXPECT_EQ(list, (Strings{"", "a"}));

    std::vector<int> numbers;
    H::string_splitInt("3,x,,4", numbers, ",");
    H::string_splitInt("1, 2", numbers, ",");
    // Pieces that are not numbers become 0, and so does " 2", whose leading space is not accepted.
    EXPECT_EQ(numbers, (std::vector<int>{3, 0, 0, 4, 1, 0}));
    std::vector<float> floats;
    H::string_splitFloat("0.5;2", floats, ";");
    EXPECT_EQ(floats, (std::vector<float>{0.5f, 2}));
}

TEST(MGF_Helper_String, SplitsLinesDroppingEveryEmptyOne)
{
    Strings list{"", "kept"};
    H::string_splitLine("a\r\n\r\nb\n", list);
    // The empty entry that was in the list before the call is dropped as well, while "kept" stays.
    // A \r goes only at the end of a line, and a line holding a single space is not empty.
    EXPECT_EQ(list, (Strings{"kept", "a", "b"}));
    list.clear();
    H::string_splitLine("x\n\n\ny\r z\n ", list);
    EXPECT_EQ(list, (Strings{"x", "y\r z", " "}));
}

TEST(MGF_Helper_String, SplitsAProperty)
{
    std::string key = "k0", value = "v0";
    // An empty key is refused just like a missing separator, and the key passed in keeps its old
    // content.
    EXPECT_FALSE(H::string_splitProperty("=x", key, value, "="));
    EXPECT_FALSE(H::string_splitProperty("nothing", key, value, "="));
    EXPECT_EQ(key, "k0");
    // The split is at the first separator, so later ones belong to the value; spaces around both
    // parts are trimmed.
    EXPECT_TRUE(H::string_splitProperty("name = value = more ", key, value, "="));
    EXPECT_EQ(key, "name");
    EXPECT_EQ(value, "value = more");
    EXPECT_TRUE(H::string_splitProperty("k=", key, value, "="));
    EXPECT_EQ(value, "");
}

TEST(MGF_Helper_String, JoinsLists)
{
    EXPECT_EQ(H::string_join({}, ","), "");
    EXPECT_EQ(H::string_join({"a"}, ","), "a");
    EXPECT_EQ(H::string_join({"a", "", "b"}, ", "), "a, , b");
    EXPECT_EQ(H::string_joinInt({1, 2, 3}, ","), "1,2,3");
    EXPECT_EQ(H::string_joinFloat({1, 2}, ";"), "1.000000;2.000000");
}

TEST(MGF_Helper_String, ReplacesWithoutLookingIntoWhatItInserted)
{
    std::string text = "aa";
    // The new text comes before the text sought. Both letters become "aa", giving four; looking
    // again at inserted text would find new matches without end.
    H::string_replace(text, "aa", "a");
    EXPECT_EQ(text, "aaaa");
    text = "Hi %name%, %name%!";
    H::string_replace(text, "Ann", "%name%");
    EXPECT_EQ(text, "Hi Ann, Ann!");
    text = "%d of %d";
    H::string_replace_int(text, -3, "%d");
    EXPECT_EQ(text, "-3 of -3");
    text = "x";
    H::string_replace_float(text, 0.5f, "x");
    EXPECT_EQ(text, "0.500000");
}

TEST(MGF_Helper_String, ReplacesMarkedSections)
{
    const std::map<std::string, std::string> table{{"name", "Ann"}, {"b", "B"}};
    // The spaces belong to the markers, so the key between them is compared without any trimming.
    const std::string open = "<?lng ", close = " ?>";
    struct Case
    {
        std::string text, expected;
    };
    // Unknown keys, an unclosed section and an empty section leave the text as it was, markers
    // included.
    for (const auto& [text, expected] : {
             Case{"Hi <?lng name ?>!", "Hi Ann!"},
             Case{"<?lng b ?><?lng name ?>", "BAnn"},
             Case{"<?lng unknown ?> end", "<?lng unknown ?> end"},
             Case{"open <?lng name", "open <?lng name"},
             Case{"<?lng  ?>x ?>", "<?lng  ?>x ?>"},
             Case{"no sections", "no sections"},
         })
        EXPECT_EQ(H::string_replace(text, table, open, close, 64), expected) << text;
    EXPECT_EQ(H::string_replace("<?lng name ?>", std::map<std::string, std::string>(), open, close, 64),
              "<?lng name ?>");

    int calls = 0;
    const H::LookupFunction lookup = [&calls](const std::string& key, std::string& value) {
        ++calls;
        if (key != "name")
            return false;
        value = "Ann";
        return true;
    };
    const std::string longKey = "<?lng " + std::string(65, 'k') + " ?>";
    // The first key has 65 letters, one over the limit of 64, so it is passed over without a
    // lookup and only "name" is counted. A limit of -1 lifts the bound: the long key is then
    // looked up, raising the count to 2, but stays because it is unknown.
    EXPECT_EQ(H::string_replace(longKey + "<?lng name ?>", lookup, open, close, 64), longKey + "Ann");
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(H::string_replace(longKey, lookup, open, close, -1), longKey);
    EXPECT_EQ(calls, 2);
}

TEST(MGF_Helper_String, Concatenates)
{
    std::string text = "dir";
    // The ending is added only where it is missing, so the second call changes nothing; an empty
    // text also receives it.
    H::string_cat_isnotexistoflast(text, "/");
    H::string_cat_isnotexistoflast(text, "/");
    EXPECT_EQ(text, "dir/");
    text.clear();
    H::string_cat_isnotexistoflast(text, "/");
    EXPECT_EQ(text, "/");
    H::string_cat_int(text, -7);
    H::string_cat_float(text, 1);
    H::string_cat(text, "!");
    EXPECT_EQ(text, "/-71.000000!");
}

TEST(MGF_Helper_String, CountsCharactersByLeadBytes)
{
    // One byte for a, two for the next character and three for the last give 3, not 6. Below, a
    // stray continuation byte adds nothing, and a four-byte character cut short still counts as
    // one.
    EXPECT_EQ(H::string_getWordCount("a\xc3\xa9\xe4\xb8\xad"), 3);
    EXPECT_EQ(H::string_getWordCount(""), 0);
    EXPECT_EQ(H::string_getWordCount("\x80x"), 1);
    EXPECT_EQ(H::string_getWordCount("a\xf0\x9f"), 2);
    const std::vector<char> bytes{'a', '\0', 'b'};
    // The explicit length of 3 is needed on the expected side too, since a plain literal would end
    // at the zero byte.
    EXPECT_EQ(H::vc_to_string(&bytes), std::string("a\0b", 3));
}

TEST(MGF_Helper_String, Validates)
{
    for (const char* good : {"x@y.z", "a.b_c@x.y.com", "a-b@c.d"})
        EXPECT_TRUE(H::string_isEmail(good)) << good;
    // The domain needs a dot, though four are too many, and separators may not stand side by side
    // or at its ends.
    for (const char* bad : {"", "a@b", "a@b.c.d.e.f", "a..b@c.d", "a@c.d-", "a@-c.d", "a@@c.d", "a b@c.d", "a@c.d."})
        EXPECT_FALSE(H::string_isEmail(bad)) << bad;
    // Eleven digits with a leading 1 are required; each refused number breaks one of these
    // conditions.
    EXPECT_TRUE(H::string_isMobileNumber("13812345678"));
    EXPECT_FALSE(H::string_isMobileNumber("23812345678"));
    EXPECT_FALSE(H::string_isMobileNumber("1381234567x"));
    EXPECT_FALSE(H::string_isMobileNumber("1381234567"));
    // A minus without digits passes here and in string_isNumber, so passing the check does not
    // mean there is a digit to convert.
    for (const char* good : {"-", "0", "-12"})
        EXPECT_TRUE(H::string_isInteger(good)) << good;
    for (const char* bad : {"", "+1", " 1", "1.0"})
        EXPECT_FALSE(H::string_isInteger(bad)) << bad;
    for (const char* good : {"-1.25", "7", "-"})
        EXPECT_TRUE(H::string_isNumber(good)) << good;
    // A point needs a digit on both sides, and exponents are not accepted.
    for (const char* bad : {"", ".5", "-.5", "5.", "1.2.3", "1e5"})
        EXPECT_FALSE(H::string_isNumber(bad)) << bad;
}
