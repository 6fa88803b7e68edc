/*
 * Checks labels without a GPU: each test makes a label from the fixture's font table, changes it,
 * and compares its reported size with the quads it hands to a recording renderer or with the
 * texels of its texture. Sizes are in design units, while textures follow the window, so tests on
 * sharpness resize the window and draw again before they read the raster scale. A label gives one
 * quad while it is drawn whole and one per letter once a letter has been asked for, and both paths
 * are covered.
 */
#include "engine/text/Label.h"

#include "engine/render/Texture.h"
#include "engine/text/Utf8.h"
#include "tests/engine/text/LabelFixture.h"

#include <gtest/gtest.h>

#include <numeric>

using engine::Label;
using engine::Rect;
using engine::Size;
using engine::TextAlign;
using engine::TextVerticalAlign;

namespace {

class LabelTest : public test::LabelFixture
{
protected:
    static Label* label(const std::string& text, float size = 24)
    {
        Label* made = Label::createWithTTF(text, "game.ttf", size);
        EXPECT_TRUE(made);
        return made;
    }

    /// The one quad of a label drawn whole.
    static Rect drawnBox(Label& label)
    {
        // Only right while no letter has been asked for, since a label drawn through letters gives
        // several quads. EXPECT lets the test run on, so an empty list gives an empty box instead
        // of a read past its end.
        const auto quads = drawn(label);
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? Rect{} : quads[0].box();
    }

    /// How many texels of the texture show anything.
    static int inkedTexels(const engine::Texture* texture)
    {
        // A label without a texture counts as no ink, so the caller's comparison fails instead of
        // the test crashing.
        if (!texture)
            return 0;
        int count = 0;
        for (int y = 0; y < texture->getPixelsHigh(); ++y)
            for (int x = 0; x < texture->getPixelsWide(); ++x)
                count += texture->alphaAt(x, y) > 0;
        return count;
    }
};

} // namespace

TEST_F(LabelTest, SizeIsRightAtOnceAndFollowsTheText)
{
    Label* hello = label("Hello");
    // The label is hidden and this test draws nothing, so the size has to come from the text
    // itself.
    hello->setVisible(false);
    const Size one = hello->getContentSize();
    EXPECT_GT(one.width, 24);
    EXPECT_GT(one.height, 24);
    EXPECT_LT(one.height, 40);

    hello->setString("Hello Hello");
    // Two words and the space between them are wider than two words alone.
    EXPECT_GT(hello->getContentSize().width, 2 * one.width);
    EXPECT_FLOAT_EQ(hello->getContentSize().height, one.height);

    hello->setFontSize(48);
    EXPECT_NEAR(hello->getContentSize().height / one.height, 2, 0.1);

    hello->setString("");
    EXPECT_EQ(hello->getContentSize(), Size(0, 0));
    // A font size of zero gives no label, and the check below shows that this is not reported as a
    // miss.
    EXPECT_EQ(Label::createWithTTF("x", "game.ttf", 0), nullptr);
    EXPECT_TRUE(misses.empty()) << misses.front();
}

TEST_F(LabelTest, WrapsAtTheLineWidthAndFillsItsDimensions)
{
    const std::string text = "The hens have laid eleven golden eggs";
    Label* wrapped = label(text);
    const float oneLine = wrapped->getContentSize().height;
    wrapped->setMaxLineWidth(120);
    EXPECT_GE(wrapped->getLineCount(), 3);
    EXPECT_LE(wrapped->getContentSize().width, 120);
    const float lineHeight = wrapped->getLineHeight();
    // The first line has its own height and each further one adds a line height: three lines at 50
    // give oneLine + 100.
    EXPECT_NEAR(wrapped->getContentSize().height, oneLine + (wrapped->getLineCount() - 1) * lineHeight, 0.01);

    wrapped->setLineHeight(50);
    EXPECT_NEAR(wrapped->getContentSize().height, oneLine + (wrapped->getLineCount() - 1) * 50, 0.01);

    Label* boxed = Label::createWithTTF(text, "game.ttf", 24, {200, 300}, TextAlign::Centre);
    EXPECT_EQ(boxed->getContentSize(), Size(200, 300));
    EXPECT_GE(boxed->getLineCount(), 2);
    // Zero dimensions lift the box again, so the text goes back to one line at its natural height.
    boxed->setDimensions({0, 0});
    EXPECT_EQ(boxed->getLineCount(), 1);
    EXPECT_FLOAT_EQ(boxed->getContentSize().height, oneLine);
}

TEST_F(LabelTest, AlignsTextWithinItsBox)
{
    Label* text = Label::createWithTTF("Eggs", "game.ttf", 24);
    const float width = text->getContentSize().width, height = text->getContentSize().height;
    // With the anchor in the corner and the position left alone, the box starts at the origin, so
    // a quad's edges can be read directly as offsets within the box.
    text->setAnchorPoint({0, 0});
    text->setDimensions({300, 100});
    // Expected offsets of the text within the 300 by 100 box. A text 60 wide would start at 0, at
    // 120 when centred and at 240 on the right.
    const struct
    {
        TextAlign align;
        TextVerticalAlign verticalAlign;
        float left;
        float bottom;
    } cases[] = {
        {TextAlign::Left, TextVerticalAlign::Bottom, 0, 0},
        {TextAlign::Centre, TextVerticalAlign::Middle, (300 - width) / 2, (100 - height) / 2},
        {TextAlign::Right, TextVerticalAlign::Top, 300 - width, 100 - height},
    };
    Rect first;
    // The left and bottom case has to stay first, because the other cases are measured against its
    // quad. That cancels the ink's own offset from the text box.
    for (const auto& c : cases) {
        text->setAlignment(c.align, c.verticalAlign);
        const Rect box = drawnBox(*text);
        if (c.align == TextAlign::Left)
            first = box;
        // The picture sits where the text box does, give or take the ink's overhang.
        EXPECT_NEAR(box.minX() - first.minX(), c.left, 1.5) << int(c.align);
        EXPECT_NEAR(box.minY() - first.minY(), c.bottom, 1.5) << int(c.align);
        // Measured from the box itself, the ink's offset is included, hence the wider tolerance.
        EXPECT_NEAR(box.minX(), c.left, 4);
    }
}

TEST_F(LabelTest, DrawsThaiChineseAndVietnameseFromTheFallbackFaces)
{
    const auto font = engine::TrueTypeFont::get(engine::FontTable::instance().defaultChain(), 24);
    ASSERT_TRUE(font);
    // The face is an index into the default chain of the fixture's table: 0 is dosis, 1 is wqy and
    // 2 is loma.
    const struct
    {
        const char* text;
        int face;
    } cases[] = {{"สวัสดีครับ", 2}, {"你好世界", 1}, {"Tiếng Việt", 0}, {"ありがとう", 1}, {"안녕하세요", 1}};
    for (const auto& c : cases) {
        const std::u32string characters = engine::utf8::decode(c.text);
        for (char32_t character : characters)
            EXPECT_TRUE(character == U' ' || font->hasGlyph(character))
                << c.text << " U+" << std::hex << unsigned(character);
        // Only the first character is asked about. For the Vietnamese text that is a plain T, so 0
        // here says nothing about its accented letters; the next test covers those.
        EXPECT_EQ(font->faceFor(characters[0]), c.face) << c.text;

        Label* text = label(c.text);
        EXPECT_GT(text->getContentSize().width, 24 * 2) << c.text;
        drawn(*text);
        EXPECT_GT(inkedTexels(text->getTexture()), 100) << c.text;
    }
}

TEST_F(LabelTest, DrawsAWholeAlphabetFromTheFaceThatHasAllOfIt)
{
    // Dosis lacks most Vietnamese letters, so a Vietnamese text comes wholly from the next face, not letter by
    // letter; an English one stays in Dosis.
    const auto width = [](const char* text, const char* font) {
        return Label::createWithTTF(text, font, 24)->getContentSize().width;
    };
    // "plain.ttf" is the second face alone, so an equal width means that no letter came from
    // Dosis.
    EXPECT_FLOAT_EQ(width("Tiếng Việt", "game.ttf"), width("Tiếng Việt", "plain.ttf"));
    EXPECT_NE(width("Golden eggs", "game.ttf"), width("Golden eggs", "plain.ttf"));
    // Chinese characters do not pull the Latin letters beside them out of Dosis, so the two widths
    // still differ.
    EXPECT_NE(width("Golden 你好", "game.ttf"), width("Golden 你好", "plain.ttf"));
}

TEST_F(LabelTest, RasterizesAtTheWindowsResolution)
{
    Label* text = label("Crisp");
    const Size size = text->getContentSize();
    const Rect atOne = drawnBox(*text);
    EXPECT_FLOAT_EQ(text->getRasterScale(), 1);
    const int texelsAtOne = text->getTexture()->getPixelsWide();

    // The design size stays at 540 by 960, so twice the window in both directions means a scale of
    // exactly 2.
    setWindow(1080, 1920);
    const Rect atTwo = drawnBox(*text);
    EXPECT_FLOAT_EQ(text->getRasterScale(), 2);
    EXPECT_NEAR(text->getTexture()->getPixelsWide(), 2 * texelsAtOne, 4);
    // Drawn back at the same size in design units.
    EXPECT_NEAR(atTwo.size.width, atOne.size.width, 1.5);
    EXPECT_EQ(text->getContentSize(), size);

    // Going back must give the first texture width exactly, so the raster scale follows the window
    // down as well as up.
    setWindow(540, 960);
    drawn(*text);
    EXPECT_FLOAT_EQ(text->getRasterScale(), 1);
    EXPECT_EQ(text->getTexture()->getPixelsWide(), texelsAtOne);
}

// A small label under scaled parents may be rasterized at the size it is drawn rather than at the window's scale and
// shrunk after; it is drawn at the same size either way.
TEST_F(LabelTest, ALabelRasterizedAtItsDrawnSizeTakesItsOwnAndItsParentsScale)
{
    engine::Node* holder = engine::Node::create();
    holder->setScale(0.75f);
    Label* text = label("00:09:58");
    text->setScale(0.5f);
    holder->addChild(text);
    // Draws from the holder, not from the label, so that both scales are in the quad.
    const auto box = [&] {
        const auto quads = drawn(*holder);
        EXPECT_EQ(quads.size(), 1u);
        return quads.empty() ? Rect{} : quads[0].box();
    };
    const Rect shrunk = box();
    // By default the scales of the nodes are ignored: the window's scale is 1, so the raster scale
    // is too.
    EXPECT_FLOAT_EQ(text->getRasterScale(), 1);
    const int texelsShrunk = text->getTexture()->getPixelsWide();

    text->setRasterizedAtDrawnSize(true);
    const Rect atSize = box();
    // The holder's 0.75 times the label's own 0.5, at a window scale of 1.
    EXPECT_FLOAT_EQ(text->getRasterScale(), 0.375f);
    EXPECT_NEAR(text->getTexture()->getPixelsWide(), 0.375f * texelsShrunk, 4);
    EXPECT_NEAR(atSize.size.width, shrunk.size.width, 1.5);
    EXPECT_NEAR(atSize.size.height, shrunk.size.height, 1.5);

    setWindow(1080, 1920);
    // Drawn for its effect alone, so that the scale read next belongs to the new window: 2 * 0.375
    // = 0.75.
    box();
    EXPECT_FLOAT_EQ(text->getRasterScale(), 0.75f);
}

TEST_F(LabelTest, OutlineAndShadowDrawAroundTheLetters)
{
    Label* text = label("Farm", 40);
    const Size size = text->getContentSize();
    const Rect plain = drawnBox(*text);

    text->enableOutline({200, 0, 0, 255}, 3);
    const Rect outlined = drawnBox(*text);
    // The outline grows the picture by its width on each side, while the content size checked at
    // the end stays that of the bare text, so effects do not shift a layout.
    EXPECT_NEAR(plain.minX() - outlined.minX(), 3, 1);
    EXPECT_NEAR(outlined.maxX() - plain.maxX(), 3, 1);
    EXPECT_NEAR(outlined.maxY() - plain.maxY(), 3, 1);

    text->enableShadow({0, 0, 200, 255}, {5, -5});
    const Rect shadowed = drawnBox(*text);
    // The shadow goes 5 right and 5 down, so only the right and bottom edges move; the top is
    // still the outline's.
    EXPECT_NEAR(shadowed.maxX() - outlined.maxX(), 5, 1);
    EXPECT_NEAR(outlined.minY() - shadowed.minY(), 5, 1);
    EXPECT_FLOAT_EQ(shadowed.maxY(), outlined.maxY());
    EXPECT_EQ(text->getContentSize(), size);

    // All three colours are in the picture: white letters over a red outline over a blue shadow.
    const engine::Texture& texture = *text->getTexture();
    bool white = false, red = false, blue = false;
    const auto& pixels = texture.getPixels();
    // Four bytes a texel. Only opaque texels of an exact colour count, so blends at the edges
    // cannot pass for one of the three.
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int r = pixels[i], g = pixels[i + 1], b = pixels[i + 2], a = pixels[i + 3];
        white |= a == 255 && r == 255 && g == 255 && b == 255;
        red |= a == 255 && r == 200 && g == 0 && b == 0;
        blue |= a == 255 && r == 0 && g == 0 && b == 200;
    }
    EXPECT_TRUE(white && red && blue);
}

TEST_F(LabelTest, LettersAreSpritesThatSpanTheText)
{
    Label* text = label("AAAAA", 40);
    const float width = text->getContentSize().width;
    float sum = 0;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(text->getLetter(i)) << i;
        sum += text->getLetter(i)->getContentSize().width;
    }
    EXPECT_NEAR(sum, width, 0.01);
    EXPECT_EQ(text->getLetter(5), nullptr);
    EXPECT_EQ(text->getLetter(-1), nullptr);

    // Drawn through its letters, one quad each, which follow the letters when they move.
    const auto before = drawn(*text);
    ASSERT_EQ(before.size(), 5u);
    // Letter 2 is both moved and turned, while letter 0 must keep its quad. The turn may lift a
    // corner again, so the bound below asks for a drop of 5, not the full 10.
    text->getLetter(2)->setPositionY(text->getLetter(2)->getPositionY() - 10);
    text->getLetter(2)->setRotation(10);
    const auto after = drawn(*text);
    ASSERT_EQ(after.size(), 5u);
    EXPECT_EQ(after[0].box(), before[0].box());
    EXPECT_LT(after[2].corners[2].position.y, before[2].corners[2].position.y - 5);
    // Each letter's picture lies over its own box.
    for (int i = 0; i < 5; ++i) {
        // A letter's box is in the label's space and the quads are in the parent's, so it is
        // converted first. The quads are those from before the move, which is why letter 2 is left
        // out.
        const Rect box = text->nodeToParentTransform().applyToRect(text->getLetter(i)->getBoundingBox());
        if (i != 2)
            EXPECT_NEAR(before[i].box().center().x, box.center().x, 3) << i;
    }
}

TEST_F(LabelTest, LettersSkipSpacesAndFollowANewText)
{
    Label* text = label("Go on");
    ASSERT_TRUE(text->getLetter(0));
    // Indices count characters, spaces included: in "Go on" the space is 2 and has no sprite, the
    // second o is 3, and four sprites are children.
    EXPECT_EQ(text->getLetter(2), nullptr);
    const float firstX = text->getLetter(0)->getPositionX();
    EXPECT_LT(firstX, text->getLetter(1)->getPositionX());
    EXPECT_GT(text->getLetter(3)->getPositionX(), text->getLetter(1)->getPositionX());
    EXPECT_EQ(text->getChildrenCount(), 4u);

    text->enableOutline({0, 0, 0, 255}, 2);
    // The outline belongs to each letter's own picture and adds no quads.
    EXPECT_EQ(drawn(*text).size(), 4u);

    text->setString("Hi");
    // A new text replaces the old sprites, so none of the four from before may remain as children.
    EXPECT_EQ(text->getChildrenCount(), 2u);
    EXPECT_EQ(text->getLetter(3), nullptr);
    EXPECT_EQ(drawn(*text).size(), 2u);
}
