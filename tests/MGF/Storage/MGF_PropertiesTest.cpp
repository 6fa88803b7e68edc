/*
 * Checks a table of text keys and values that is filled from a string, from a file or entry by
 * entry. Each test then compares single values or the whole table, which toString lists in key
 * order.
 */
#include "MGF/Storage/MGF_Properties.h"

#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

TEST(MGF_Properties, ReadsKeyValueLines)
{
    MGF_Properties properties;
    // The later "a=2" replaces "a = 1", so blanks around the key don't count. A line splits at its
    // first "=", giving b the value "x=y". Lines without a key or without "=" are dropped, but
    // "k=" stays with an empty value.
    EXPECT_TRUE(properties.parseString("# title\na = 1\n\n  \nb=x=y\n=z\nc\nk=\na=2"));
    EXPECT_EQ(properties.toString(), "a=2\nb=x=y\nk=\n");
    EXPECT_EQ(properties.getValue("k"), "");
    EXPECT_EQ(properties.getValue("c"), "");
    properties.addProperty("A", "upper");
    // Keys differ by case, and capitals sort before small letters.
    EXPECT_EQ(properties.toString(), "A=upper\na=2\nb=x=y\nk=\n");
    properties.clean();
    EXPECT_EQ(properties.toString(), "");
}

TEST(MGF_Properties, FillsItsPlaceholders)
{
    MGF_Properties properties;
    properties.addProperty("hi", "Hi %s, %s!");
    // The one argument fills both placeholders.
    EXPECT_EQ(properties.getValue("hi", "Tom"), "Hi Tom, Tom!");
    EXPECT_EQ(properties.getValue("missing", "Tom"), "");
}

TEST(MGF_Properties, AFileAddsToTheTableButNotItsUnterminatedLastLine)
{
    const test::WritableFolder folder;
    const std::string path = folder.write("p.properties", "a=file\r\nb=2 # not a comment\r\nlast=x").string();
    MGF_Properties properties;
    properties.addProperty("kept", "yes");
    ASSERT_TRUE(properties.loadFile(path));
    // Loading adds to the table instead of replacing it, and a "#" inside a value is part of the
    // value.
    EXPECT_EQ(properties.toString(), "a=file\nb=2 # not a comment\nkept=yes\n");
    EXPECT_FALSE(properties.loadFile(folder.root() + "missing"));

    MGF_Properties parsed;
    parsed.parseString("a=file\r\nlast=x");
    EXPECT_EQ(parsed.getValue("last"), "x");
}
