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
    result.reserve(spelled.size());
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
        // Chinese breaks between any two characters.
        {"你好世界", 25, {"你好", "世界"}, 20},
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

// Thai is written without spaces: its texts mark the ends of words with a zero-width space, the only place a Thai line
// breaks unless a word is longer than a whole line. No line starts with a mark or a closing sign, nor ends with an
// opening sign.
TEST(TextLayout, BreaksScriptsWithoutSpacesAtWordsAndSigns)
{
    struct Case
    {
        const char* text;
        float wrapWidth;
        std::vector<std::string> lines;
        int brokenWords;
    };
    const Case cases[] = {
        // "eat rice" (5 letters, 2 marks): a word apart, not a letter.
        {"กิน\u200Bข้าว", 45, {"กิน", "ข้าว"}, 0},
        {"กิน\u200Bข้าว", 50, {"กินข้าว"}, 0},
        {"ข้าว\u200Bกิน", 45, {"ข้าว", "กิน"}, 0},
        // Unmarked, it is one word: broken between clusters only when it is longer than the line.
        {"กินข้าว", 45, {"กินข้า", "ว"}, 1},
        // A vowel written before its consonant stays with it; one that follows (sara am) with the one before.
        {"เกเก", 25, {"เก", "เก"}, 1},
        {"กำกำ", 25, {"กำ", "กำ"}, 1},
        // A zero-width space takes no room, and the break swallows spaces and zero-width spaces alike.
        {"ab\u200B\u200Bcd", 40, {"abcd"}, 0},
        {"ab \u200Bcd", 30, {"ab", "cd"}, 0},
        // Japanese: no line starts with a closing sign or a small kana, none ends with an opening one.
        {"はい。いい", 25, {"は", "い。", "いい"}, 0},
        {"ちょっと", 25, {"ちょっ", "と"}, 0},
        {"あ「い」", 25, {"あ", "「い」"}, 0},
        {"abc。", 35, {"ab", "c。"}, 1},
        // Korean breaks between syllables, but never before the Latin sign that closes its sentence.
        {"있어요.", 35, {"있어", "요."}, 0},
        {"좋아요!", 35, {"좋아", "요!"}, 0},
    };
    for (const Case& c : cases) {
        const TextLayout layout = layOut(c.text, options(c.wrapWidth));
        EXPECT_EQ(lines(c.text, layout), c.lines) << c.text << " at " << c.wrapWidth;
        EXPECT_EQ(layout.brokenWords, c.brokenWords) << c.text << " at " << c.wrapWidth;
        for (const auto& glyph : layout.glyphs)
            EXPECT_NE(glyph.character, U'\u200B') << c.text;
    }
}

TEST(TextLayout, TextBoxIsWhereTheLinesStandEvenOutsideAFixedBox)
{
    LayoutOptions chosen = options(30);
    chosen.box = {30, 10};
    chosen.align = TextAlign::Centre;
    chosen.verticalAlign = TextVerticalAlign::Middle;
    // Three lines of 10 points (ascent 8, descent 2, 12 from baseline to baseline) in a box one line high.
    const TextLayout layout = layOut("ab cd ef", chosen);
    EXPECT_EQ(layout.size, engine::Size(30, 10));
    EXPECT_EQ(layout.textBox(), engine::Rect(5, -12, 20, 34));
    EXPECT_EQ(layOut("", chosen).textBox(), engine::Rect());
}
