/*
 * Renders one label to a frame, first whole and then through its letter sprites, and counts the
 * pixels of its exact colour inside its bounding box and the lit pixels outside it.
 */
#include "engine/text/FontTable.h"
#include "engine/text/Label.h"
#include "tests/engine/render/GlFixture.h"

#include <gtest/gtest.h>

namespace {

class LabelPixelsTest : public test::GlFixture
{
protected:
    LabelPixelsTest() { engine::FontTable::instance().reset(); }
};

} // namespace

TEST_F(LabelPixelsTest, TextIsDrawnInItsColourInsideItsBox)
{
    for (const bool letters : {false, true}) {
        SCOPED_TRACE(letters ? "through letters" : "whole");
        scene().removeAllChildren();
        engine::Label* text = engine::Label::createWithTTF("HH", "", 40);
        ASSERT_TRUE(text);
        text->setTextColor({255, 40, 0, 255});
        text->setAnchorPoint({0, 0});
        text->setPosition(20, 30);
        // Asking for a letter is enough to make the label draw through letters from then on.
        if (letters)
            ASSERT_TRUE(text->getLetter(1));
        scene().addChild(text);
        const engine::Rect box = text->getBoundingBox();

        const engine::Image frame = drawFrame();
        int inside = 0, outside = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const engine::Color4B pixel = at(frame, x, y);
                const bool lit = pixel.r > 0 || pixel.g > 0 || pixel.b > 0;
                const bool within =
                    x >= box.minX() - 1 && x <= box.maxX() + 1 && y >= box.minY() - 1 && y <= box.maxY() + 1;
                // Only the exact colour counts here, so pixels blended at the edge of a letter add
                // nothing; outside the box, light of any colour counts.
                inside += within && pixel.r == 255 && pixel.g == 40 && pixel.b == 0;
                outside += lit && !within;
            }
        // Two capital H of 40 points fill a good part of their box, and nothing falls outside it.
        EXPECT_GT(inside, 200);
        EXPECT_EQ(outside, 0);
    }
}
