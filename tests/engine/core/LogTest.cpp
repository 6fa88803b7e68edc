/*
 * Checks that a formatted message of 100,003 characters reaches the log uncut.
 */
#include "engine/core/Log.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

TEST(Log, WritesOneWholeLineHoweverLong)
{
    const test::LogCapture capture;
    const std::string word(100'000, 'x');
    engine::log("%s %d\n", word.c_str(), 7);
    EXPECT_EQ(capture.text(), word + " 7\n");
}
