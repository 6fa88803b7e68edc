/*
 * Runs timed and instant actions on a node and compares its properties at chosen moments with
 * values worked out by hand. The fixture puts a new node in the scene for each test, and stepping
 * the scene is what moves the actions on. Several tests let one action start where the last one
 * ended, so the order of the steps matters.
 */
#include "engine/actions/BezierBy.h"
#include "engine/actions/BezierTo.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/ProgressTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintTo.h"
#include "engine/actions/ToggleVisibility.h"
#include "engine/render/ProgressNode.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class IntervalActionsTest : public test::SceneFixture
{
protected:
    IntervalActionsTest()
    {
        node = Node::create();
        scene().addChild(node);
    }
    // Starts at the origin, at scale 1 and unrotated; the expected values below count on that.
    Ptr<Node> node;
};

TEST_F(IntervalActionsTest, ScaleRotateFadeAndTintMeetTheirEnds)
{
    node->setRotation(350);
    node->setOpacity(0);
    node->runAction(ScaleBy::create(1, 2, 3));
    // From 350 to 10 the short way is +20 degrees, so the angle passes 360 at half time and ends
    // at 370; it is not wrapped back to 10.
    node->runAction(RotateTo::create(1, 10));
    node->runAction(FadeIn::create(1));
    node->runAction(TintTo::create(1, {0, 128, 255}));
    step(0.5f);
    EXPECT_EQ(node->getRotation(), 360) << "the short way round, through 360";
    // Half of 255 is 127.5, which has to round up.
    EXPECT_EQ(node->getOpacity(), 128);
    step(0.5f);
    EXPECT_EQ(node->getScaleX(), 2);
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getRotation(), 370);
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_EQ(node->getColor(), (Color3B{0, 128, 255}));

    Ptr<FadeTo> out = FadeIn::create(1)->reverse();
    node->runAction(out);
    step(1);
    EXPECT_EQ(node->getOpacity(), 0);
}

TEST_F(IntervalActionsTest, EachAxisTurnsToItsOwnAngleAndOneAngleTurnsBothBack)
{
    // The second turn starts from -3 on one axis and -7 on the other, so both must be read
    // separately for one angle to bring them back to 0.
    node->runAction(Sequence::create(RotateTo::create(1, -3, -7), RotateTo::create(1, 0)));
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getRotationX(), -1.5f);
    EXPECT_FLOAT_EQ(node->getRotationY(), -3.5f);
    step(0.5f);
    EXPECT_FLOAT_EQ(node->getRotationX(), -3);
    EXPECT_FLOAT_EQ(node->getRotationY(), -7);
    step(1);
    EXPECT_FLOAT_EQ(node->getRotationX(), 0);
    EXPECT_FLOAT_EQ(node->getRotationY(), 0);
}

TEST_F(IntervalActionsTest, JumpsComeBackToTheLineAtEveryHop)
{
    // Two hops of half a second, each 40 high. After 0.125 s the node is a quarter through the
    // first hop: 40 * 4 * 0.25 * 0.75 = 30.
    node->runAction(JumpBy::create(1, {100, 0}, 40, 2));
    step(0.125f);
    EXPECT_EQ(node->getPosition(), Vec2(12.5f, 30));
    step(0.125f);
    EXPECT_EQ(node->getPosition(), Vec2(25, 40));
    step(0.25f);
    EXPECT_EQ(node->getPosition(), Vec2(50, 0));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    node->runAction(JumpTo::create(1, {0, 10}, 5, 1));
    step(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 10));
}

TEST_F(IntervalActionsTest, BezierFollowsTheCurveAndItsReverseComesBack)
{
    node->setPosition(10, 10);
    // Two control points, then the end. At half time the offset is (0 + 3 * P1 + 3 * P2 + P3) / 8
    // = (50, 75), which from (10, 10) gives (60, 85).
    const BezierPath path{{0, 100}, {100, 100}, {100, 0}};
    auto* curve = BezierBy::create(1, path);
    Ptr<BezierBy> back = curve->reverse();
    node->runAction(curve);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(60, 85));
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(110, 10));
    node->runAction(back);
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(60, 85)) << "the way back passes the same middle";
    step(0.5f);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    // The same path now holds places instead of offsets, so the end is (100, 0) wherever the node
    // stands.
    node->runAction(BezierTo::create(1, path));
    step(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

TEST_F(IntervalActionsTest, VisibilityAndPlacement)
{
    // Neither action takes time, so one frame completes both.
    node->runAction(Sequence::create(Hide::create(), Place::create({5, 6})));
    step(0.1f);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->getPosition(), Vec2(5, 6));
    node->runAction(ToggleVisibility::create());
    step(0.1f);
    EXPECT_TRUE(node->isVisible());
    node->runAction(Show::create()->reverse());
    step(0.1f);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(IntervalActionsTest, ProgressRunsFromWhereTheBarStandsAndBack)
{
    auto* texture = Texture::createWithPixels(std::vector<std::uint8_t>(4 * 4 * 4, 255), 4, 4);
    auto* bar = ProgressNode::create(Sprite::createWithTexture(texture), ProgressKind::Bar);
    scene().addChild(bar);
    bar->setPercentage(20);
    // From 20 to 100, half time gives 60. The second action sets its own start, so the bar drops
    // from 100 to 50 at the one-second mark.
    bar->runAction(Sequence::create(ProgressTo::create(1, 100), ProgressFromTo::create(1, 100, 50)->reverse()));
    step(0.5f);
    EXPECT_EQ(bar->getPercentage(), 60);
    step(0.5f);
    EXPECT_EQ(bar->getPercentage(), 50) << "the reverse, from 50 to 100, begins as the first ends";
    step(0.5f);
    EXPECT_EQ(bar->getPercentage(), 75);
    step(0.5f);
    EXPECT_EQ(bar->getPercentage(), 100);
    // The node has no percentage to change; the action must still run its second and end without
    // failing.
    node->runAction(ProgressTo::create(1, 50));
    step(1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "a plain node only takes the time";
}

} // namespace
