/*
 * Creates sprites from a cached image file, a named frame and raw file bytes, and converts a
 * node's box between its own space and the world. The image cases write a real PNG into the
 * fixture's writable folder and judge the result by size, texture, null and log output.
 */
#include "MGF/View/MGF_UI_Helper.h"

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneFixture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace {

class MGF_UI_HelperTest : public test::SceneFixture
{
protected:
    test::WritableFolder folder;
};

TEST_F(MGF_UI_HelperTest, SpritesFromEachSource)
{
    engine::Image image{6, 3, std::vector<std::uint8_t>(6 * 3 * 4, 200)};
    ASSERT_TRUE(image.savePng((folder.path() / "cow.png").string()));
    test::LogCapture log;
    engine::Sprite* fromFile = MGF_UI_Helper::createSprite("cow.png", 0);
    ASSERT_NE(fromFile, nullptr);
    EXPECT_EQ(fromFile->getContentSize(), engine::Size(6, 3));
    // Raw bytes make a texture of their own, outside the cache.
    engine::Sprite* raw = MGF_UI_Helper::createSprite((folder.path() / "cow.png").string(), 2);
    ASSERT_NE(raw, nullptr);
    EXPECT_NE(raw->getTexture(), fromFile->getTexture());
    EXPECT_EQ(MGF_UI_Helper::createSprite((folder.path() / "none.png").string(), 2), nullptr);

    EXPECT_EQ(MGF_UI_Helper::createSprite("cow_frame", 1), nullptr);
    EXPECT_TRUE(log.contains("Invalid spriteFrameName: cow_frame"));
    // Counted after the frame-name message, so the next call must return null for source number 5
    // without logging a line.
    const long lines = log.lineCount();
    EXPECT_EQ(MGF_UI_Helper::createSprite("cow.png", 5), nullptr);
    EXPECT_EQ(log.lineCount(), lines);
}

TEST_F(MGF_UI_HelperTest, BoxesBetweenNodeAndWorld)
{
    engine::Node* parent = engine::Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    engine::Node* node = engine::Node::create();
    node->setContentSize({40, 20});
    node->setPosition(10, 10);
    parent->addChild(node);
    scene().addChild(parent);

    const engine::Rect world = MGF_UI_Helper::getNodeToWorldBox(node);
    // The origin lands at 100 + 10 * 2 = 120 and 50 + 10 * 2 = 70, and the 40 by 20 size doubles.
    EXPECT_EQ(world, engine::Rect(120, 70, 80, 40));
    EXPECT_EQ(MGF_UI_Helper::getNodeToWorldBox_lb_wh(node, 0, 0, 1, 1), world);
    // The fractions are parts of the box: a left of 0.5 moves x by half of 80 to 160.
    EXPECT_EQ(MGF_UI_Helper::getNodeToWorldBox_lb_wh(node, 0.5f, 0, 0.5f, 1), engine::Rect(160, 70, 40, 40));
    // The last pair is a corner here, not a size: 0.5 to 1 leaves half of each side.
    EXPECT_EQ(MGF_UI_Helper::getNodeToWorldBox_lb_rt(node, 0.5f, 0.5f, 1, 1), engine::Rect(160, 90, 40, 20));
    EXPECT_EQ(MGF_UI_Helper::getWorldToNodeBox(node, world), engine::Rect(0, 0, 40, 20));
    EXPECT_EQ(MGF_UI_Helper::getNodeToWorldBox(nullptr), engine::Rect());
    EXPECT_EQ(MGF_UI_Helper::getWorldToNodeBox(nullptr, world), engine::Rect());
}

} // namespace
