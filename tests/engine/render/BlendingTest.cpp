/*
 * Draws sprites over a red backdrop, reads the frame back and checks both its colours and the
 * number of draw calls it took. The counts are per frame and include the backdrop's own call. They
 * rest on two rules: sprites of one texture share a call even when their blend modes differ, and a
 * draw may join an earlier call of its texture if nothing drawn in between covers it. What a test
 * adds stays in the scene, so a later frame's count covers the earlier sprites too.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatch.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/GlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SceneFixture.h"

#include <gtest/gtest.h>

using engine::BlendMode;
using engine::Color4B;

namespace {

class BlendingTest : public test::GlFixture
{
protected:
    // The first child of the scene, so it lies under whatever a test adds. Its red stops at 200,
    // and the expected sums below are worked out from that.
    BlendingTest() { scene().addChild(engine::LayerColor::create({200, 0, 0, 255}, kWidth, kHeight)); }

    engine::Sprite* addSprite(engine::Texture* texture, engine::Vec2 position)
    {
        auto* sprite = engine::Sprite::createWithTexture(texture);
        sprite->setPosition(position);
        scene().addChild(sprite);
        return sprite;
    }
};

using test::expectNear;

TEST_F(BlendingTest, NormalGoesOverAndAdditiveAddsLight)
{
    const engine::Ptr<engine::Texture> green = test::solidTexture(20, 20, {0, 200, 0, 255});
    const engine::Ptr<engine::Texture> halfWhite = test::solidTexture(20, 20, {255, 255, 255, 128});
    addSprite(halfWhite, {20, 50});
    addSprite(green, {50, 50})->setBlendMode(BlendMode::Additive);
    auto* faded = addSprite(green, {80, 50});
    faded->setBlendMode(BlendMode::Additive);
    faded->setOpacity(128);

    const engine::Image frame = drawFrame();
    // Half white over the backdrop: red is 255 * 128 / 255 + 200 * 127 / 255, about 228, while
    // green and blue get 128 from the white and nothing from below.
    expectNear(at(frame, 20, 50), {228, 128, 128, 255});
    expectNear(at(frame, 50, 50), {200, 200, 0, 255});
    // The opacity scales the light that is added, 200 * 128 / 255 or about 100, and leaves the
    // backdrop's red whole.
    expectNear(at(frame, 80, 50), {200, 100, 0, 255});
    expectNear(at(frame, 5, 5), {200, 0, 0, 255});
}

TEST_F(BlendingTest, NormalAndAdditiveSpritesOfOneTextureShareADrawCall)
{
    const engine::Ptr<engine::Texture> texture = test::solidTexture(8, 8, {255, 255, 255, 255});
    // The sprites are 8 wide and 9 apart, so none touch. The modes alternate, so a new call at
    // each change of mode would make ten of them.
    for (int i = 0; i < 10; ++i)
        addSprite(texture, {float(5 + i * 9), 50})->setBlendMode(i % 2 ? BlendMode::Additive : BlendMode::Normal);
    drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 2) << "the backdrop, then all the sprites";

    // Another texture in between breaks the run where it lies under the later sprite, which stays on top of it.
    const engine::Ptr<engine::Texture> other = test::solidTexture(8, 8, {0, 0, 255, 255});
    // This one covers 46 to 54 across and 16 to 24 up, the next 49 to 57 and 19 to 27. They
    // overlap, so the last sprite cannot move back into the first call without ending up
    // underneath: backdrop, ten sprites, this one and the last make four.
    addSprite(other, {50, 20});
    addSprite(texture, {53, 23});
    const engine::Image frame = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 4);
    expectNear(at(frame, 55, 25), {255, 255, 255, 255});
    expectNear(at(frame, 47, 17), {0, 0, 255, 255});
}

TEST_F(BlendingTest, ADrawJoinsAnEarlierOneOfItsTextureWhenNothingBetweenCoversIt)
{
    // Sheet, other, sheet, other, sheet, side by side: two calls for the five, besides the backdrop.
    const engine::Ptr<engine::Texture> sheet = test::solidTexture(8, 8, {255, 255, 255, 255});
    const engine::Ptr<engine::Texture> other = test::solidTexture(8, 8, {0, 0, 255, 255});
    for (int i = 0; i < 5; ++i)
        addSprite(i % 2 ? other : sheet, {float(10 + i * 18), 50});
    engine::Image frame = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 3);
    expectNear(at(frame, 46, 50), {255, 255, 255, 255});
    expectNear(at(frame, 28, 50), {0, 0, 255, 255});

    // What lies wholly off the target is not drawn and breaks no run.
    addSprite(other, {-40, 50});
    // Centred 40 past the right edge and 8 wide, it begins at 136 on a target that ends at 100.
    addSprite(sheet, {float(kWidth) + 40, 50});
    addSprite(other, {50, float(kHeight) + 40});
    // This one is on the target and clear of the others, so it joins the sheet's call and the
    // count stays at three.
    addSprite(sheet, {90, 20});
    frame = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 3);
    expectNear(at(frame, 90, 20), {255, 255, 255, 255});
}

TEST_F(BlendingTest, BatchDrawsItsSpritesInOneCallInTreeOrder)
{
    const engine::Ptr<engine::Texture> texture = test::makeTexture(8, 1, [](int x, int) {
        return x < 4 ? Color4B{0, 0, 255, 255} : Color4B{0, 255, 0, 255};
    });
    auto* batch = engine::SpriteBatch::createWithTexture(texture);
    auto* back = engine::Sprite::createWithTexture(texture);
    back->setTextureRect({0, 0, 4, 1}); // blue
    // Four texels by one become 40 by 40 pixels, from 30 to 70 both ways around the centre.
    back->setScale(10, 40);
    back->setPosition(50, 50);
    auto* front = engine::Sprite::createWithTexture(texture);
    front->setTextureRect({4, 0, 4, 1}); // green
    front->setScale(2.5f, 10);
    // Added in the opposite order to the one they are drawn in: the second argument puts `back`
    // first.
    batch->addChild(front, 1);
    batch->addChild(back, 0);
    auto* child = engine::Sprite::createWithTexture(texture);
    child->setTextureRect({4, 0, 4, 1});
    // Its parent's scale applies as well: 4 * 0.25 * 10 across and 1 * 0.25 * 40 up give 10 by 10
    // pixels around (30, 30), which reaches the pixel checked at (31, 31).
    child->setScale(0.25f);
    child->setPosition(0, 0); // at the lower left corner of `back`, in its units
    back->addChild(child);
    front->setPosition(20, 80);
    scene().addChild(batch);

    test::LogCapture log;
    batch->addChild(engine::Sprite::createWithTexture(test::solidTexture(1, 1, {})));
    EXPECT_TRUE(log.contains("sprite batch"));
    // The two are `front` and `back`. The child counts under `back`, and the sprite with a
    // different texture was turned away.
    EXPECT_EQ(batch->getChildrenCount(), 2u);

    const engine::Image frame = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 2);
    expectNear(at(frame, 50, 50), {0, 0, 255, 255});
    expectNear(at(frame, 20, 80), {0, 255, 0, 255}); // the front sprite over the back one
    expectNear(at(frame, 31, 31), {0, 255, 0, 255}); // a sprite's child goes with it
}

TEST_F(BlendingTest, AnOpaquePictureDrawsWithoutBlendingAndLooksTheSame)
{
    // A picture whose every texel is opaque, tinted, drawn one texel to the pixel, with a translucent one over a
    // corner of it.
    const auto texel = [](int x, int y) {
        // No two texels are alike, so a picture shifted by one would show. The largest values
        // still fit a byte: 19 * 12 is 228, and 90 + 19 + 19 is 128.
        return Color4B{std::uint8_t(x * 12), std::uint8_t(y * 12), std::uint8_t(90 + x + y), 255};
    };
    const engine::Ptr<engine::Texture> opaque = test::makeTexture(20, 20, texel);
    ASSERT_TRUE(opaque->isOpaque());
    auto* picture = addSprite(opaque, {30, 30});
    picture->setColor({255, 128, 255});
    addSprite(test::solidTexture(10, 10, {255, 255, 255, 128}), {40, 40});
    const engine::Image unblended = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 3);
    // The one is the picture's; the backdrop and the translucent sprite are blended.
    EXPECT_EQ(renderer().getUnblendedDrawCalls(), 1);

    // A faded copy elsewhere takes the call back to blending: not one pixel changes.
    addSprite(opaque, {80, 80})->setOpacity(254);
    const engine::Image blended = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 3);
    // The copy shares the picture's call, which keeps the total at three. Blending is set for a
    // whole call, so one faded sprite in it is enough to turn blending on for the opaque one.
    EXPECT_EQ(renderer().getUnblendedDrawCalls(), 0);
    for (int y = 20; y < 46; ++y)
        for (int x = 20; x < 46; ++x)
            ASSERT_EQ(at(unblended, x, y), at(blended, x, y)) << x << ", " << y;
    // The tinted texel, and at (36, 36) half white over it.
    const auto tinted = [&](int x, int y) {
        // The picture covers 20 to 39 both ways. Frame rows run up and texel rows down, so frame
        // row 20 shows texel row 19 and frame row 39 shows texel row 0.
        const Color4B t = texel(x - 20, 39 - y);
        return Color4B{t.r, std::uint8_t(t.g * 128 / 255), t.b, 255};
    };
    expectNear(at(unblended, 20, 20), tinted(20, 20));
    // Texel (16, 3) is 192, 36, 109, and the tint brings its green to 18. Half white over that
    // gives about 224, 137, 182.
    const Color4B under = tinted(36, 36);
    expectNear(at(unblended, 36, 36), {std::uint8_t(128 + under.r / 2), std::uint8_t(128 + under.g / 2),
                                       std::uint8_t(128 + under.b / 2), 255});

    // Faded, or adding light, it is see-through and blends over the red backdrop.
    picture->setOpacity(128);
    const engine::Image faded = drawFrame();
    EXPECT_EQ(renderer().getUnblendedDrawCalls(), 0);
    // Texel (0, 19) is 0, 228, 128, with its green tinted to 114. At half opacity over red 200
    // that makes about 100, 57, 64.
    const Color4B corner = tinted(20, 20);
    expectNear(at(faded, 20, 20),
               {std::uint8_t(100 + corner.r / 2), std::uint8_t(corner.g / 2), std::uint8_t(corner.b / 2), 255});
    picture->setOpacity(255);
    addSprite(opaque, {60, 60})->setBlendMode(BlendMode::Additive);
    const engine::Image added = drawFrame();
    EXPECT_EQ(renderer().getUnblendedDrawCalls(), 0);
    // The top left texel, 0, 0, 90, added to the backdrop's 200, 0, 0; this pixel lies clear of
    // the other sprites.
    expectNear(at(added, 50, 69), {200, 0, 90, 255});
}

using TextureOpacityTest = test::SceneFixture;

TEST_F(TextureOpacityTest, ATextureIsOpaqueWhileEveryTexelIs)
{
    engine::Texture* texture = test::solidTexture(4, 4, {10, 20, 30, 255});
    EXPECT_TRUE(texture->isOpaque());
    EXPECT_FALSE(test::makeTexture(4, 4, [](int x, int y) {
                     // A single texel in the last corner, one step short of full, is enough to
                     // make the answer false.
                     return Color4B{10, 20, 30, std::uint8_t(x == 3 && y == 3 ? 254 : 255)};
                 })->isOpaque());
    const std::vector<std::uint8_t> opaqueTexel{1, 2, 3, 255}, clearTexel{0, 0, 0, 0};
    // Replacing a region has to keep the answer up to date: an opaque texel leaves it true, a
    // clear one makes it false.
    ASSERT_TRUE(texture->replaceRegion(1, 1, 1, 1, opaqueTexel));
    EXPECT_TRUE(texture->isOpaque());
    ASSERT_TRUE(texture->replaceRegion(2, 2, 1, 1, clearTexel));
    EXPECT_FALSE(texture->isOpaque());
}

/// Draws `count` one-unit quads in one call, row by row over the frame and round again; the first 16384, as many
/// as 16-bit indices reach, red, the rest green.
class ManyQuads : public engine::Node
{
public:
    static constexpr int kCount = 20000;
    // A 16-bit index reaches 65536 vertices, and at four to a quad that is 16384 quads.
    static constexpr int kReach = 16384;
    void draw(engine::Renderer& renderer, const engine::Transform&) override
    {
        std::vector<engine::Vertex> vertices;
        for (int i = 0; i < kCount; ++i) {
            // One round over the frame takes 100 * 100 quads, so the 20000 cover it exactly twice
            // and the second round lies on top.
            const float x = float(i % 100), y = float(i / 100 % 100);
            const Color4B color = i < kReach ? Color4B{255, 0, 0, 255} : Color4B{0, 255, 0, 255};
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}})
                vertices.push_back({{x + dx, y + dy}, {0, 0}, color});
        }
        renderer.drawQuads(nullptr, vertices, BlendMode::Normal);
    }
};

TEST_F(BlendingTest, MoreQuadsThanOneCallCanIndexAreAllDrawn)
{
    // Without the backdrop, both calls counted below belong to the quads: 16384 in the first and
    // 3616 in the second.
    scene().removeAllChildren();
    scene().addChild(engine::createAutoreleased<ManyQuads>());
    const engine::Image frame = drawFrame();
    EXPECT_EQ(renderer().getDrawCalls(), 2);
    EXPECT_EQ(at(frame, 99, 99), (Color4B{0, 255, 0, 255})) << "the last quad";
    // The top quad here is number 10000 + 50 * 100 + 50, or 15050, still within the first call;
    // the one at (99, 99) is 19999.
    EXPECT_EQ(at(frame, 50, 50), (Color4B{255, 0, 0, 255}));
}

} // namespace
