/*
 * Puts a red layer the size of the frame inside clipping nodes and checks which pixels turn red.
 * There is no backdrop, so black means that the clip kept the layer out. Clips nest as parent and
 * child, and a pixel has to pass both to be drawn. The red is opaque and nothing shows through it,
 * so the colours are compared exactly.
 */
#include "engine/render/ScissorNode.h"
#include "engine/render/Sprite.h"
#include "engine/render/StencilClipNode.h"
#include "engine/scene/Layer.h"
#include "tests/engine/render/GlFixture.h"

#include <gtest/gtest.h>

using engine::Color4B;
using engine::LayerColor;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

class ClippingTest : public test::GlFixture
{
protected:
    /// A red layer over the whole frame, inside `clip`.
    static engine::Node* filled(engine::Node* clip)
    {
        clip->addChild(LayerColor::create(kRed, kWidth, kHeight));
        return clip;
    }
    void fillInside(engine::Node* clip) { scene().addChild(filled(clip)); }
};

TEST_F(ClippingTest, ScissorClipsToItsBoxWithinAnOuterOne)
{
    auto* outer = engine::ScissorNode::create();
    outer->setContentSize({50, 50});
    outer->setPosition(10, 10);
    auto* inner = engine::ScissorNode::create();
    // The rectangle is in the node's own units, and the node sits at the outer one's corner, (10,
    // 10). On the frame it runs from 30 to 90, the outer box from 10 to 60, and what is left is 30
    // to 60.
    inner->setClippingRect({20, 20, 60, 60}); // reaches past the outer box
    outer->addChild(filled(inner));
    scene().addChild(outer);

    const engine::Image frame = drawFrame();
    EXPECT_EQ(at(frame, 35, 35), kRed);
    EXPECT_EQ(at(frame, 59, 59), kRed);
    EXPECT_EQ(at(frame, 61, 61), kBlack) << "outside the outer box";
    EXPECT_EQ(at(frame, 25, 25), kBlack) << "outside the inner box";
    EXPECT_EQ(outer->getWorldClippingRect(), engine::Rect(10, 10, 50, 50));
}

TEST_F(ClippingTest, ScissorOffDrawsEverything)
{
    auto* clip = engine::ScissorNode::create();
    clip->setContentSize({10, 10});
    clip->setClippingEnabled(false);
    fillInside(clip);
    // The box would end at 10, so red this far out shows that it is ignored.
    EXPECT_EQ(at(drawFrame(), 90, 90), kRed);
}

TEST_F(ClippingTest, StencilClipsToItsShapeOrOutsideIt)
{
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted ? "inverted" : "plain");
        // The scene outlives each round, and the clip of the round before would otherwise still
        // draw.
        scene().removeAllChildren();
        auto* stencil = LayerColor::create({255, 255, 255, 255}, 40, 40);
        // The shape covers 30 to 70 both ways: (50, 50) is inside, (10, 10) and (75, 50) are
        // outside.
        stencil->setPosition(30, 30);
        // The stencil is handed over as a shape and not added as a child. Its white does not show,
        // as the black middle of the inverted round proves.
        auto* clip = engine::StencilClipNode::create(stencil);
        clip->setInverted(inverted);
        fillInside(clip);

        const engine::Image frame = drawFrame();
        EXPECT_EQ(at(frame, 50, 50), inverted ? kBlack : kRed);
        EXPECT_EQ(at(frame, 10, 10), inverted ? kRed : kBlack);
        EXPECT_EQ(at(frame, 75, 50), inverted ? kRed : kBlack);
    }
}

TEST_F(ClippingTest, AlphaThresholdLeavesTransparentTexelsOutOfTheMask)
{
    // Opaque on the left half, faint on the right.
    const engine::Ptr<engine::Texture> texture = test::makeTexture(40, 40, [](int x, int) {
        return Color4B{255, 255, 255, std::uint8_t(x < 20 ? 255 : 40)};
    });
    // An alpha of 40 is about 0.16, below the first threshold, so the faint half is left out. At 1
    // the faint texels count as well and the sprite's whole box is the mask.
    for (const float threshold : {0.5f, 1.f}) {
        SCOPED_TRACE(threshold);
        scene().removeAllChildren();
        auto* stencil = engine::Sprite::createWithTexture(texture);
        stencil->setPosition(50, 50);
        auto* clip = engine::StencilClipNode::create(stencil);
        clip->setAlphaThreshold(threshold);
        fillInside(clip);

        const engine::Image frame = drawFrame();
        EXPECT_EQ(at(frame, 40, 50), kRed);
        EXPECT_EQ(at(frame, 60, 50), threshold < 1 ? kBlack : kRed);
        // Above the sprite, which ends at 70, so it stays black at either threshold.
        EXPECT_EQ(at(frame, 50, 80), kBlack);
    }
}

TEST_F(ClippingTest, NestedStencilsClipToBoth)
{
    auto* left = LayerColor::create({255, 255, 255, 255}, 60, 100);
    auto* outer = engine::StencilClipNode::create(left);
    auto* hole = LayerColor::create({255, 255, 255, 255}, 20, 20);
    hole->setPosition(20, 40);
    auto* inner = engine::StencilClipNode::create(hole);
    // Inverted, this clip lets through everything but 20 to 40 across and 40 to 60 up, and the
    // outer one keeps that to the left 60 columns.
    inner->setInverted(true);
    outer->addChild(filled(inner));
    scene().addChild(outer);

    const engine::Image frame = drawFrame();
    EXPECT_EQ(at(frame, 10, 50), kRed);
    EXPECT_EQ(at(frame, 30, 50), kBlack) << "in the hole";
    // The inner clip alone would let this pixel through, so it is the outer one that stops it.
    EXPECT_EQ(at(frame, 80, 50), kBlack) << "outside the outer stencil";
}

} // namespace
