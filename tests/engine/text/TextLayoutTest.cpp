#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using engine::LayoutOptions;
using engine::TextAlign;
using engine::TextLayout;
using engine::TextVerticalAlign;

namespace {

/// Every character 10 points wide, marks none; "A" followed by "V" is pulled 2 points closer.
class EvenMetrics : public engine::TextMetrics
{
public:
    float advance(char32_t character) override { return engine::isCombiningMark(character) ? 0 : 10; }
    float kerning(char32_t previous, char32_t character) override
    {
        return previous == U'A' && character == U'V' ? -2 : 0;
    }
};

LayoutOptions options(float wrapWidth = 0)
{
    LayoutOptions result;
    result.wrapWidth = wrapWidth;
    result.line = {8, 2, 12};
    return result;
}

TextLayout layOut(const std::string& text, const LayoutOptions& chosen)
{
    EvenMetrics metrics;
    return engine::layOutText(engine::utf8::decode(text), metrics, chosen);
}

/// The text of each line, as the glyphs placed on it spell it.
std::vector<std::string> lines(const std::string& text, const TextLayout& layout)
{
    const std::u32string characters = engine::utf8::decode(text);
    std::vector<std::u32string> spelled(layout.lineCount);
    for (const auto& glyph : layout.glyphs)
        spelled[glyph.line].push_back(characters[glyph.index]);
    std::vector<std::string> result;
    for (const auto& line : spelled)
        result.push_back(engine::utf8::encode(line));
    return result;
}

} // namespace

TEST(TextLayout, BreaksLines)
{
    struct Case
    {
        const char* text;
        float wrapWidth;
        std::vector<std::string> lines;
        float width;
    };
    const Case cases[] = {
        {"one two three", 0, {"onetwothree"}, 130},
        {"one two three", 75, {"onetwo", "three"}, 70},
        // The space at the break is swallowed; the one inside the first line still takes room.
        {"ab cd ef", 50, {"abcd", "ef"}, 50},
        {"a\nb\n", 0, {"a", "b", ""}, 10},
        // A word longer than a line breaks between its letters.
        {"abcdefgh", 30, {"abc", "def", "gh"}, 30},
        // Chinese and Thai break between any two characters, but never before a mark.
        {"你好世界", 25, {"你好", "世界"}, 20},
        {"กินข้าว", 25, {"กิน", "ข้า", "ว"}, 20},
        {"", 0, {}, 0},
    };
    for (const Case& c : cases) {
        const TextLayout layout = layOut(c.text, options(c.wrapWidth));
        EXPECT_EQ(lines(c.text, layout), c.lines) << c.text;
        EXPECT_FLOAT_EQ(layout.size.width, c.width) << c.text;
        const float height = c.lines.empty() ? 0 : 10 + 12 * (c.lines.size() - 1);
        EXPECT_FLOAT_EQ(layout.size.height, height) << c.text;
    }
}

TEST(TextLayout, PlacesLinesByAlignmentWithinTheBox)
{
    LayoutOptions chosen = options();
    chosen.box = {100, 60};
    const struct
    {
        TextAlign align;
        TextVerticalAlign verticalAlign;
        engine::Vec2 firstPen;
    } cases[] = {
        {TextAlign::Left, TextVerticalAlign::Top, {0, 52}},
        {TextAlign::Centre, TextVerticalAlign::Middle, {30, 33}},
        {TextAlign::Right, TextVerticalAlign::Bottom, {60, 14}},
    };
    for (const auto& c : cases) {
        chosen.align = c.align;
        chosen.verticalAlign = c.verticalAlign;
        // Two lines: 40 and 20 points wide; the block is 22 points high.
        const TextLayout layout = layOut("abcd\nef", chosen);
        EXPECT_EQ(layout.size, engine::Size(100, 60));
        EXPECT_EQ(layout.glyphs.front().pen, c.firstPen);
        const float secondLineStart = c.align == TextAlign::Left ? 0 : c.align == TextAlign::Centre ? 40 : 80;
        EXPECT_EQ(layout.glyphs[4].pen, engine::Vec2(secondLineStart, c.firstPen.y - 12));
    }
}

TEST(TextLayout, KernsPairsAndSkipsSpacesAmongGlyphs)
{
    const TextLayout layout = layOut("AV A", options());
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_FLOAT_EQ(layout.glyphs[1].pen.x, 8);
    EXPECT_EQ(layout.glyphAt(2), nullptr);
    ASSERT_NE(layout.glyphAt(3), nullptr);
    EXPECT_FLOAT_EQ(layout.glyphAt(3)->pen.x, 28);
    EXPECT_FLOAT_EQ(layout.size.width, 38);
}
