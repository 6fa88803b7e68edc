/*
 * Checks that a map of values survives being written to a file and read back, and that broken
 * input ends in an empty map and a log line.
 */
#include "engine/io/PropertyList.h"

#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace plist = engine::propertyList;

TEST(PropertyList, WritesAndReadsBackEveryKindOfValue)
{
    const test::WritableFolder folder;
    // The values probe the edges: 1 << 40 does not fit 32 bits, the name holds quotes, a newline
    // and non-ASCII bytes, and containers are nested, empty or mixed.
    const engine::ValueMap map{
        {"flag", true},
        {"count", 7},
        {"big", 1LL << 40},
        {"ratio", 0.25},
        {"name", std::string("caf\xc3\xa9 \"x\"\n")},
        {"list", engine::ValueVector{1, "two", engine::ValueMap{{"three", 3}}}},
        {"empty", engine::ValueMap{}},
        {"nothing", engine::Value()},
    };
    ASSERT_TRUE(plist::writeFile(folder.root() + "values.plist", map));
    EXPECT_EQ(plist::readFile("values.plist"), map);
    EXPECT_EQ(plist::readFile("values.plist")["count"].type(), engine::Value::Type::Integer);
}

TEST(PropertyList, MalformedInputLogsOneLineAndGivesAnEmptyMap)
{
    // "[1, 2]" and "7" are well formed but are not maps, so they are refused too.
    for (const char* text : {"", "{\"a\":", "[1, 2]", "7", "{\"a\":1} trailing"}) {
        // A fresh capture for each text, so that the count covers that text alone.
        const test::LogCapture log;
        EXPECT_TRUE(plist::parse(text).empty()) << text;
        EXPECT_EQ(log.lineCount(), 1) << text;
    }
    const test::WritableFolder folder;
    const test::LogCapture log;
    EXPECT_TRUE(plist::readFile("missing.plist").empty());
    EXPECT_TRUE(log.contains("missing.plist"));
}
