/*
 * Captures one node by itself, the whole screen, and the screen into a file, and checks sizes,
 * pixels and reports. The first two hand back an image at once, while the capture to a file
 * reports through a callback on a later frame, so that test has to step before it looks.
 */
#include "engine/render/Capture.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/GlFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using engine::Color4B;

namespace {

class CaptureTest : public test::GlFixture
{};

TEST_F(CaptureTest, NodeIsDrawnAloneIntoItsBox)
{
    scene().addChild(engine::LayerColor::create({0, 0, 255, 255}, kWidth, kHeight));
    const engine::Ptr<engine::Texture> texture = test::makeTexture(8, 4, [](int x, int) {
        return x < 4 ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 128};
    });
    auto* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setScale(2);
    sprite->setPosition(30, 70);
    scene().addChild(sprite);
    step();

    const engine::Image image = engine::capture::node(*sprite);
    // Eight texels by four at scale 2 give 16 by 8, the node's own box and not the screen's.
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    test::expectNear(image.pixel(1, 1), {255, 0, 0, 255});
    test::expectNear(image.pixel(14, 6), {0, 255, 0, 128}); // straight alpha, with nothing behind it

    const engine::Image screen = engine::capture::screen();
    ASSERT_EQ(screen.width, kWidth);
    test::expectNear(at(screen, 24, 68), {255, 0, 0, 255});
    test::expectNear(at(screen, 5, 5), {0, 0, 255, 255});
    // The same half-clear green, now over blue: 255 * 128 / 255 is 128 of green, and 127 of the
    // blue is left.
    test::expectNear(at(screen, 36, 70), {0, 128, 127, 255});
}

TEST_F(CaptureTest, ScreenToFileReportsOnceOnALaterFrame)
{
    scene().addChild(engine::LayerColor::create({0, 0, 255, 255}, kWidth, kHeight));
    step();
    test::TempFolder folder;
    const std::string path = (folder.path() / "shot.png").string();
    std::vector<std::pair<bool, std::string>> reports;
    engine::capture::screenToFile(path,
                                  [&](bool saved, const std::string& file) { reports.emplace_back(saved, file); });
    EXPECT_TRUE(reports.empty());
    step(1.f / 60, 2);
    // Two frames have passed, and comparing the whole list also catches a second report.
    ASSERT_EQ(reports, (std::vector<std::pair<bool, std::string>>{{true, path}}));
    EXPECT_FALSE(folder.read("shot.png").empty());

    // The folder in this path was never made, so the file cannot be written and the callback has
    // to report that.
    engine::capture::screenToFile((folder.path() / "missing" / "shot.png").string(),
                                  [&](bool saved, const std::string&) { reports.emplace_back(saved, ""); });
    step();
    EXPECT_FALSE(reports.back().first);
}

} // namespace
