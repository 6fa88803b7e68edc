/*
 * Tests the shared settings store, which lives in a file in the current writable folder. It covers
 * values kept and read back, a change of folder, a damaged file and numbers too large for an int.
 * Each test makes its own folder first, so that the one store object starts without values from
 * another test.
 */
#include "engine/io/Settings.h"

#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <limits>

TEST(Settings, KeepsEachKindOfValueInTheWritableFolder)
{
    const test::WritableFolder folder;
    auto& settings = engine::Settings::instance();
    EXPECT_TRUE(settings.getBool("sound", true));
    // Asking with a default must not store that default.
    EXPECT_FALSE(settings.contains("sound"));

    settings.setBool("sound", false);
    settings.setInt("startGameNum", 3);
    settings.setFloat("volume", 0.5f);
    settings.setDouble("since", 1.25e9);
    settings.setString("review_info", "a \"quoted\" text");
    EXPECT_FALSE(settings.getBool("sound", true));
    EXPECT_EQ(settings.getInt("startGameNum"), 3);
    EXPECT_FLOAT_EQ(settings.getFloat("volume"), 0.5f);
    EXPECT_DOUBLE_EQ(settings.getDouble("since"), 1.25e9);
    EXPECT_EQ(settings.getString("review_info"), "a \"quoted\" text");
    EXPECT_EQ(settings.getString("missing", "x"), "x");
    // No call to save was made: the setters alone bring the file into being.
    EXPECT_FALSE(folder.read(engine::Settings::kFileName).empty());

    // Another folder is another store; coming back reads the file again.
    {
        // While `other` exists it is the writable folder; when the block ends the first one takes
        // over again.
        const test::WritableFolder other;
        EXPECT_FALSE(settings.contains("startGameNum"));
    }
    EXPECT_EQ(settings.getInt("startGameNum"), 3);
    settings.remove("startGameNum");
    EXPECT_EQ(settings.getInt("startGameNum", -1), -1);
}

TEST(Settings, ADamagedFileGivesTheDefaults)
{
    const test::WritableFolder folder;
    // Cut off in the middle of `false`, so the file cannot be parsed and the default, true, must
    // come back.
    folder.write(engine::Settings::kFileName, "{\"sound\": fal");
    const test::LogCapture log;
    EXPECT_TRUE(engine::Settings::instance().getBool("sound", true));
    EXPECT_NE(log.text(), "");
    EXPECT_EQ(log.lineCount(), 1);

    // A damaged file must not block the store: new values are still taken.
    engine::Settings::instance().setInt("effect", 1);
    EXPECT_EQ(engine::Settings::instance().getInt("effect"), 1);
}

TEST(Settings, NumbersBeyondAnIntTakeTheNearestEnd)
{
    const test::WritableFolder folder;
    folder.write(engine::Settings::kFileName,
                 R"({"huge": 1e300, "tiny": -1e300, "long": 99999999999, "text": "-7e40", "small": -12})");
    auto& settings = engine::Settings::instance();
    // The limits have to be applied before converting, since casting a double that is out of range
    // to int is undefined in C++.
    EXPECT_EQ(settings.getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(settings.getInt("tiny"), std::numeric_limits<int>::min());
    // This one fits 64 bits but not 32; keeping just its low 32 bits would give 1215752191 instead
    // of the maximum.
    EXPECT_EQ(settings.getInt("long"), std::numeric_limits<int>::max());
    // Text holding a number is converted and limited in the same way.
    EXPECT_EQ(settings.getInt("text"), std::numeric_limits<int>::min());
    EXPECT_EQ(settings.getInt("small"), -12);
    EXPECT_TRUE(settings.getBool("huge"));
}
