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
    const auto note = [node, &journal](const char* what, engine::Touch* touch) {
        const engine::Vec2 at = node->convertTouchToNodeSpace(*touch);
        journal += std::string(what) + " " + std::to_string(static_cast<int>(at.x)) + "," +
                   std::to_string(static_cast<int>(at.y)) + " ";
    };
    listener->onTouchBegan = [note](engine::Touch* touch, engine::Event*) {
        note("began", touch);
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
    EXPECT_NE(game.find("Field"), nullptr);
    EXPECT_EQ(game.find("NoSuchNode"), nullptr);
    EXPECT_EQ(engine::files::writablePath(), game.dataFolder().root());

    const double start = engine::clock::now();
    game.wait(2);
    EXPECT_NEAR(engine::clock::now() - start, 2, GameHarness::kFrame);
}

TEST(GameHarnessTest, TapsAndDragsNamedNodesWhereTheyAre)
{
    GameHarness game;
    engine::Node* field = game.find("Field");
    ASSERT_NE(field, nullptr);
    std::string journal;
    listen(field, journal);

    ASSERT_TRUE(game.tap("Field"));
    // The field is the design's width and two fifths of its height: 540 by 384.
    EXPECT_EQ(journal, "began 270,192 ended 270,192 ");

    journal.clear();
    ASSERT_TRUE(game.drag("Field", {100, -50}, 2));
    EXPECT_EQ(journal, "began 270,192 moved 320,167 moved 370,142 ended 370,142 ");

    EXPECT_NONFATAL_FAILURE(game.tap("Nowhere"), "no node named \"Nowhere\"");
}

TEST(GameHarnessTest, FailsOnWhatTheGameMissesUnlessExpected)
{
    GameHarness game;
    EXPECT_NONFATAL_FAILURE(engine::reportMissing(MissingKind::Sound, "fx_5.ogg"), "the game missed sound fx_5.ogg");

    game.expectMissing(MissingKind::Frame, "seed.png");
    engine::reportMissing(MissingKind::Frame, "seed.png");
    EXPECT_EQ(game.misses().back(), "frame seed.png");
}

TEST(GameHarnessTest, AnExpectedMissThatNeverCameFails)
{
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
    const engine::Image picture = game.picture();
    ASSERT_EQ(picture.width, 270);
    ASSERT_EQ(picture.height, 480);
    // Sky above, field below.
    EXPECT_EQ(picture.pixel(135, 10), (engine::Color4B{0x4F, 0xC0, 0xF7, 255}));
    EXPECT_EQ(picture.pixel(135, 470), (engine::Color4B{0x5F, 0xAE, 0x3E, 255}));
}
