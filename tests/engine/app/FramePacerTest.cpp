#include "engine/app/FramePacer.h"

#include <gtest/gtest.h>

using engine::FramePacer;

namespace {

constexpr double kInterval = 1.0 / 60;

} // namespace

TEST(FramePacerTest, SleepsOutWhatIsLeftOfTheInterval)
{
    FramePacer pacer;
    pacer.start(10);
    EXPECT_DOUBLE_EQ(pacer.beginFrame(10), 0);
    EXPECT_NEAR(pacer.sleepTime(10.005, kInterval), kInterval - 0.005, 1e-9);
    // Woken late: the next frame is shorter, so that frames keep to the rate on average.
    EXPECT_NEAR(pacer.beginFrame(10 + kInterval + 0.004), kInterval + 0.004, 1e-9);
    EXPECT_NEAR(pacer.sleepTime(10 + kInterval + 0.004, kInterval), kInterval - 0.004, 1e-9);
}

TEST(FramePacerTest, DoesNotRushToCatchUpAfterALongFrame)
{
    FramePacer pacer;
    pacer.start(0);
    pacer.beginFrame(0);
    EXPECT_EQ(pacer.sleepTime(0.5, kInterval), 0);
    EXPECT_NEAR(pacer.beginFrame(0.5), 0.5, 1e-9);
    // The missed deadlines are forgotten: a full interval again, not a burst of frames.
    EXPECT_NEAR(pacer.sleepTime(0.5, kInterval), kInterval, 1e-9);
}

TEST(FramePacerTest, TimeAwayCountsForNoFrame)
{
    FramePacer pacer;
    pacer.start(0);
    pacer.beginFrame(0);
    pacer.resume(300);
    EXPECT_NEAR(pacer.beginFrame(300.01), 0.01, 1e-9);
}
