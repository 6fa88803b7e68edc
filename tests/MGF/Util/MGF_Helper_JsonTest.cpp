/*
 * Checks the JSON and version helpers. Parsing fills a rapidjson document and logs a failure, and
 * the typed readers then take members from the document or fall back on the caller's default. The
 * version tests turn dotted texts into lists of numbers and back, and compare two texts component
 * by component. Log captures are opened only after the successful calls, so that they hold just
 * the messages of the failure under test.
 */
#include "MGF/Util/MGF_Helper.h"

#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace {

// The parse result is not passed on, so this is meant for texts known to be valid. The document is
// moved out, as rapidjson documents can't be copied.
rapidjson::Document parsed(const char* text)
{
    rapidjson::Document document;
    MGF_Helper::json_readFromString(text, document);
    return document;
}

} // namespace

TEST(MGF_Helper_Json, ParsesAndLogsFailuresWithTheText)
{
    rapidjson::Document document;
    EXPECT_TRUE(MGF_Helper::json_readFromString("{\"a\":1}", document));
    const test::LogCapture log;
    EXPECT_FALSE(MGF_Helper::json_readFromString("{\"a\":", document));
    EXPECT_TRUE(log.contains("parse json stringbuffer[{\"a\":] GetParseError "));
    // One failed parse logs one line, so the text and the error stand together.
    EXPECT_EQ(log.lineCount(), 1);
}

TEST(MGF_Helper_Json, ReadsFilesAndLogsAMissingOneAsAParseError)
{
    const test::WritableFolder folder;
    const auto path = folder.write("cfg.json", "{\"n\": 5}").string();
    rapidjson::Document document;
    ASSERT_TRUE(MGF_Helper::json_readFromFile(path, document));
    EXPECT_EQ(MGF_Helper::json_readInt(document, "n", 0), 5);

    const test::LogCapture log;
    EXPECT_FALSE(MGF_Helper::json_readFromFile(folder.root() + "missing.json", document));
    const std::string text = log.text();
    const auto failed = text.find("Get data from file(");
    const auto parse = text.find("parse json file[" + folder.root() + "missing.json] GetParseError");
    // The missing file is reported twice, in this order: first by the read, then by the parser,
    // which is handed the empty content and fails on it.
    EXPECT_LT(failed, parse);
    EXPECT_NE(text.find("file[] \n"), std::string::npos);
}

TEST(MGF_Helper_Json, TypedReadersGiveTheDefaultForAnythingElse)
{
    const auto document = parsed(R"({"n": 5, "s": "5", "f": 5.5, "big": 3000000000, "whole": 3.0,
                                     "b": true, "one": 1, "null": null, "zero": "a\u0000b"})");
    EXPECT_EQ(MGF_Helper::json_readInt(document, "n", 7), 5);
    // Nothing is converted: "5" stays a text, 3000000000 is above the largest int, 2147483647, and
    // 3.0 is a floating-point number in spite of its whole value.
    for (const char* key : {"s", "f", "big", "whole", "missing"})
        EXPECT_EQ(MGF_Helper::json_readInt(document, key, 7), 7) << key;
    // The float reader is wider than the int reader and takes whole numbers too.
    EXPECT_FLOAT_EQ(MGF_Helper::json_readFloat(document, "n", 0), 5);
    EXPECT_FLOAT_EQ(MGF_Helper::json_readFloat(document, "f", 0), 5.5f);
    EXPECT_FLOAT_EQ(MGF_Helper::json_readFloat(document, "s", 1), 1);
    EXPECT_TRUE(MGF_Helper::json_readBool(document, "b", false));
    EXPECT_FALSE(MGF_Helper::json_readBool(document, "one", false));
    EXPECT_EQ(MGF_Helper::json_readString(document, "s", "d"), "5");
    EXPECT_EQ(MGF_Helper::json_readString(document, "null", "d"), "d");
    // The value is taken as a C string, so it ends at the zero character and the "b" is lost.
    EXPECT_EQ(MGF_Helper::json_readString(document, "zero", "d"), "a");

    // A member read on something that is no object gives the default too.
    const auto list = parsed("[1, 2]");
    EXPECT_EQ(MGF_Helper::json_readInt(list, "n", 7), 7);
    EXPECT_EQ(MGF_Helper::json_readString(document["n"], "x", "d"), "d");
}

TEST(MGF_Helper_Version, ConvertsDottedTexts)
{
    struct Case
    {
        const char* text;
        std::vector<int> code;
        bool valid;
    };
    // An empty or unreadable component counts as 0, so an empty text gives a single 0. A negative
    // one makes the call return false, yet the list is filled all the same, so callers have to
    // look at the result.
    for (const Case& c : {Case{"1.2.3", {1, 2, 3}, true}, Case{"1..3", {1, 0, 3}, true}, Case{"1.x", {1, 0}, true},
                          Case{"-1.2", {-1, 2}, false}, Case{"", {0}, true}}) {
        std::vector<int> code;
        EXPECT_EQ(MGF_Helper::version_toCode(c.text, code), c.valid) << c.text;
        EXPECT_EQ(code, c.code) << c.text;
    }
    std::string text = "old";
    EXPECT_TRUE(MGF_Helper::version_toString({1, 20, 3}, text));
    EXPECT_EQ(text, "1.20.3");
    // A refused list leaves the text as it was, whereas the empty list below succeeds and clears
    // it.
    EXPECT_FALSE(MGF_Helper::version_toString({1, -1}, text));
    EXPECT_EQ(text, "1.20.3");
    EXPECT_TRUE(MGF_Helper::version_toString({}, text));
    EXPECT_EQ(text, "");
}

TEST(MGF_Helper_Version, ComparesComponentsAsNumbers)
{
    struct Case
    {
        const char *a, *b;
        int expected;
    };
    // The first differing component decides, as a number: 10 beats 9 although "1" sorts before
    // "9". If one version is the start of the other, the longer one is greater, so "1.0" is above
    // "1" and not equal to it.
    for (const Case& c : {Case{"1.0.1", "1.1", -1},
                          {"1.9.1", "1.9", 1},
                          {"9.0.1", "1.9", 1},
                          {"1.10", "1.9", 1},
                          {"1.2", "1.2", 0},
                          {"1.0", "1", 1},
                          {"1", "1.0", -1}})
        EXPECT_EQ(MGF_Helper::version_cmp(c.a, c.b), c.expected) << c.a << " against " << c.b;
}
