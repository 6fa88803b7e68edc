/*
 * Checks labels drawn from a bitmap font whose JSON description and picture the fixture writes
 * afresh for each test. The font is small enough to work out by hand: pixel values divided by the
 * scale of 2 give the points in which sizes and quads are expected. Missing glyphs and files are
 * gathered in misses, whereas malformed descriptions are checked through captured error lines and
 * a null label.
 */
#include "engine/render/Image.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "tests/engine/text/LabelFixture.h"

#include <gtest/gtest.h>

using engine::Label;
using engine::Rect;
using engine::Size;
using engine::Vec2;

namespace {

// Drawn at two pixels to the point: "1" is 10 by 20 pixels with its corner 1 right of and 2 below the pen, "2" is
// 12 by 20; the pair "12" sits 2 pixels closer.
constexpr const char* kFont = R"({
  "format": "bitmap-font",
  "texture": "digits.png",
  "scale": 2,
  "lineHeight": 40,
  "ascent": 30,
  "glyphs": {
    "1": { "rect": [0, 0, 10, 20], "offset": [2, -2], "advance": 12 },
    "2": { "rect": [10, 0, 12, 20], "advance": 14 },
    " ": { "advance": 6 }
  },
  "kerning": { "12": -2 }
})";

class BitmapFontTest : public test::LabelFixture
{
protected:
    BitmapFontTest()
    {
        // Four bytes a pixel, 8192 in all, so the buffer matches the 64 by 32 picture exactly.
        engine::Image picture{64, 32, std::vector<std::uint8_t>(64 * 32 * 4, 255)};
        folder.write("fonts/digits.fnt", kFont);
        EXPECT_TRUE(picture.savePng((folder.path() / "fonts/digits.png").string()));
    }

    static Label* label(const std::string& text, float maxLineWidth = 0)
    {
        Label* made = Label::createWithBitmapFont("fonts/digits.fnt", text, engine::TextAlign::Left, maxLineWidth);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in
        // a function that returns a pointer. Callers may therefore get null. The anchor at the
        // lower left makes quad positions count from the label's corner.
        EXPECT_TRUE(made);
        if (made)
            made->setAnchorPoint({0, 0});
        return made;
    }
};

} // namespace

TEST_F(BitmapFontTest, LaysOutGlyphsInPoints)
{
    Label* digits = label("12 1");
    ASSERT_TRUE(digits);
    // Pens at 0, 10 (kerned), 24 and 30 pixels; the last advance ends at 42 pixels, 21 points.
    EXPECT_EQ(digits->getContentSize(), Size(21, 20));
    const auto quads = drawn(*digits);
    // The space has an advance but no rect: it moves the pen and draws nothing, so four characters
    // give three quads.
    ASSERT_EQ(quads.size(), 3u);
    // The baseline lies 15 points below the top.
    EXPECT_EQ(quads[0].box(), Rect(1, 4, 5, 10));
    // The baseline is at 20 - 15 = 5 points. The pen at 10 pixels gives x = 5, and without an
    // offset the glyph stands on the baseline. The last 1 starts at (30 + 2) / 2 = 16 and sits one
    // point lower.
    EXPECT_EQ(quads[1].box(), Rect(5, 5, 6, 10));
    EXPECT_EQ(quads[2].box(), Rect(16, 4, 5, 10));
    EXPECT_EQ(quads[0].texture, engine::BitmapFont::get("fonts/digits.fnt")->getTexture());
    // Corner 0 is the lower left and corner 3 the upper right. Picture rows count downwards, so
    // the lower edge has the larger v, 20 of 32.
    EXPECT_EQ(quads[1].corners[0].uv, Vec2(10.f / 64, 20.f / 32));
    EXPECT_EQ(quads[1].corners[3].uv, Vec2(22.f / 64, 0));
    EXPECT_TRUE(misses.empty());

    digits->setString("1 1 1");
    // Two digits with a space take 12 + 6 + 12 = 30 pixels, or 15 points, which is over 10. Each 1
    // gets its own line: 6 points wide, three lines of 20 high.
    digits->setMaxLineWidth(10);
    EXPECT_EQ(digits->getLineCount(), 3);
    EXPECT_EQ(digits->getContentSize(), Size(6, 60));
}

TEST_F(BitmapFontTest, TintsAndReportsWhatItLacks)
{
    Label* digits = label("131");
    // The unknown 3 takes no room: two advances of 12 pixels make 12 points.
    EXPECT_FLOAT_EQ(digits->getContentSize().width, 12);
    digits->setString("3");
    // The 3 has been laid out in two different strings by now, yet it is reported once.
    EXPECT_EQ(misses, std::vector<std::string>{"font fonts/digits.fnt U+0033"});

    digits->setString("1");
    digits->setTextColor({255, 128, 0, 255});
    digits->setColor({128, 255, 255});
    const auto quads = drawn(*digits);
    ASSERT_EQ(quads.size(), 1u);
    // Text colour and node colour multiply by channel over 255: 255 * 128, 128 * 255 and 0 * 255
    // give 128, 128 and 0.
    EXPECT_EQ(quads[0].corners[0].color, engine::Color4B(128, 128, 0, 255));
}

TEST_F(BitmapFontTest, LettersShowTheirGlyphs)
{
    Label* digits = label("12 1");
    const auto whole = drawn(*digits);
    ASSERT_TRUE(digits->getLetter(0));
    // Index 2 is the space, which counts as a character but has no glyph to show.
    EXPECT_EQ(digits->getLetter(2), nullptr);
    // A letter is as wide as its advance, 14 pixels or 7 points, not its 12 pixel rect, and as
    // high as the line.
    EXPECT_EQ(digits->getLetter(1)->getContentSize(), Size(7, 20));
    // Drawn again now that letters have been asked for: still three quads in the same places, so
    // no glyph is lost or drawn twice.
    const auto letters = drawn(*digits);
    ASSERT_EQ(letters.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(letters[i].box(), whole[i].box()) << i;
        EXPECT_EQ(letters[i].corners[0].uv, whole[i].corners[0].uv) << i;
    }
}

TEST_F(BitmapFontTest, AMalformedFileLogsOneLineAndYieldsNull)
{
    const std::string valid = kFont;
    // The text to replace must occur in the font, since replace throws on a failed find. Only its
    // first occurrence changes, so each case breaks one thing; the rect moved to x = 60, for
    // example, would end at 72 in a picture 64 wide.
    const auto replaced = [&valid](const std::string& from, const std::string& to) {
        std::string text = valid;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string cases[] = {
        "{ \"format\": ",
        replaced("bitmap-font", "sheet"),
        replaced("\"scale\": 2", "\"scale\": 2, \"colour\": 1"),
        replaced("\"scale\": 2", "\"scale\": 0"),
        replaced("\"lineHeight\": 40,", ""),
        replaced("\"advance\": 14", "\"offset\": [0, 0]"),
        replaced("\"1\": {", "\"11\": {"),
        replaced("[10, 0, 12, 20]", "[60, 0, 12, 20]"),
        replaced("[10, 0, 12, 20]", "[10, 0, 12.5, 20]"),
        replaced("digits.png", "nowhere.png"),
        replaced("digits.png", "digits.fnt"),
        replaced("\"12\": -2", "\"1\": -2"),
    };
    for (const std::string& bytes : cases) {
        folder.write("fonts/bad.fnt", bytes);
        // The cases share one file name, so the font kept from an earlier read has to be dropped
        // for the new bytes to be read.
        engine::BitmapFont::dropAll();
        std::vector<std::string> errors;
        {
            const test::ErrorLines logged;
            EXPECT_EQ(Label::createWithBitmapFont("fonts/bad.fnt", "1"), nullptr) << bytes;
            errors = logged.lines;
        }
        ASSERT_EQ(errors.size(), 1u) << bytes;
        EXPECT_NE(errors[0].find("fonts/bad.fnt"), std::string::npos) << errors[0];
    }
    EXPECT_EQ(Label::createWithBitmapFont("fonts/absent.fnt", "1"), nullptr);
    // Only the absent font counts as a miss. The cases above, even the one whose picture does not
    // exist, left nothing here and showed up in the log instead.
    EXPECT_EQ(misses, std::vector<std::string>{"file fonts/absent.fnt"});
}
