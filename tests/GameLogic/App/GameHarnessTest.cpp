/*
 * Tests the harness that the game tests stand on: start-up, the manual clock, touches, reports of
 * missing resources and screen pictures. Each test builds its own harness, and the end of its life
 * counts too, since an expected miss that never came is reported there. Where a failure is the
 * right outcome, EXPECT_NONFATAL_FAILURE catches it and fails if it does not come.
 */
#include "tests/support/GameHarness.h"

#include "engine/core/Clock.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

using engine::Director;
using engine::MissingKind;
using test::GameHarness;

namespace {

/// Listens on the named node and writes down where touches land, in the node's own coordinates.
void listen(engine::Node* node, std::string& journal)
{
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // Holds the journal by reference, so the string must outlive the last touch. The casts drop
    // fractions: 293.33 is written as 293.
    const auto note = [node, &journal](const char* what, engine::Touch* touch) {
        const engine::Vec2 at = node->convertTouchToNodeSpace(*touch);
        journal += std::string(what) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                   std::to_string(static_cast<int>(at.y)) + " ";
    };
    listener->onTouchBegan = [note](engine::Touch* touch, engine::Event*) {
        note("began", touch);
        // Claims the touch; a listener that answers false here is not sent the moves and the end.
        return true;
    };
    listener->onTouchMoved = [note](engine::Touch* touch, engine::Event*) { note("moved", touch); };
    listener->onTouchEnded = [note](engine::Touch* touch, engine::Event*) { note("ended", touch); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
}

} // namespace

TEST(GameHarnessTest, BootsTheGameInAThrowawayFolderOnTheManualClock)
{
    GameHarness game;
    ASSERT_TRUE(game.isRunning());
    EXPECT_NE(game.find("LoadingBar"), nullptr);
    EXPECT_EQ(game.find("NoSuchNode"), nullptr);
    EXPECT_EQ(engine::files::writablePath(), game.dataFolder().root());

    const double start = engine::clock::now();
    game.wait(2);
    // Two seconds need not fall on a frame boundary, so a difference of up to one frame is
    // accepted.
    EXPECT_NEAR(engine::clock::now() - start, 2, GameHarness::kFrame);
}

TEST(GameHarnessTest, TapsAndDragsNamedNodesWhereTheyAre)
{
    GameHarness game;
    engine::Node* bar = game.find("LoadingBarContainer");
    ASSERT_NE(bar, nullptr);
    std::string journal;
    listen(bar, journal);

    ASSERT_TRUE(game.tap("LoadingBarContainer"));
    // The trough is 520 by 90 points, on a screen drawn at one and a half times the design.
    EXPECT_EQ(journal, "began 260,45 ended 260,45 ");

    journal.clear();
    // The distance is in screen points, so it shrinks by one and a half in the node: 100 becomes
    // 66.67 and -50 becomes -33.33. Two steps of 33.33 and -16.67 lead from 260,45 to 293,28 and
    // then 326,11.
    ASSERT_TRUE(game.drag("LoadingBarContainer", {100, -50}, 2));
    EXPECT_EQ(journal, "began 260,45 moved 293,28 moved 326,11 ended 326,11 ");

    EXPECT_NONFATAL_FAILURE(game.tap("Nowhere"), "no node named \"Nowhere\"");
}

TEST(GameHarnessTest, FailsOnWhatTheGameMissesUnlessExpected)
{
    GameHarness game;
    EXPECT_NONFATAL_FAILURE(engine::reportMissing(MissingKind::Sound, "fx_5.ogg"), "the game missed sound fx_5.ogg");

    // Must come before the report; an expected miss does not fail the test but is still listed in
    // misses().
    game.expectMissing(MissingKind::Frame, "seed.png");
    engine::reportMissing(MissingKind::Frame, "seed.png");
    EXPECT_EQ(game.misses().back(), "frame seed.png");
}

TEST(GameHarnessTest, AnExpectedMissThatNeverCameFails)
{
    // The harness lives inside the inner block so that its destructor runs, and fails, while the
    // macro is still catching failures.
    EXPECT_NONFATAL_FAILURE(
        {
            GameHarness game;
            game.expectMissing(MissingKind::Widget, "PlayButton");
        },
        "expected a missing widget \"PlayButton\"");
}

TEST(GameHarnessTest, TakesPicturesOfTheScreen)
{
    GameHarness game({.frameSize = {270, 480}, .drawn = true});
    ASSERT_TRUE(game.isRunning());
    game.step();
    const engine::Image picture = game.picture();
    ASSERT_EQ(picture.width, 270);
    ASSERT_EQ(picture.height, 480);
    // Sky above, meadow below.
    const engine::Color4B sky = picture.pixel(135, 10);
    // Rows count from the top: 10 is near the upper edge, 470 of 480 near the lower. Comparing two
    // channels leaves the exact shades free.
    EXPECT_GT(sky.b, sky.r);
    const engine::Color4B meadow = picture.pixel(20, 470);
    EXPECT_GT(meadow.g, meadow.b);
}
