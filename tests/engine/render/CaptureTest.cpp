#include "engine/render/Capture.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/GlFixture.h"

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
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    test::expectNear(image.pixel(1, 1), {255, 0, 0, 255});
    test::expectNear(image.pixel(14, 6), {0, 255, 0, 128}); // straight alpha, with nothing behind it

    const engine::Image screen = engine::capture::screen();
    ASSERT_EQ(screen.width, kWidth);
    test::expectNear(at(screen, 24, 68), {255, 0, 0, 255});
    test::expectNear(at(screen, 5, 5), {0, 0, 255, 255});
    test::expectNear(at(screen, 36, 70), {0, 128, 127, 255});
}

} // namespace
