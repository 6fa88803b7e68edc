#include "engine/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

// Widths are sums of floats; a line that fits exactly must not break for a rounding error.
constexpr float kWidthTolerance = 0.01f;
constexpr char32_t kZeroWidthSpace = 0x200B;

bool isSpace(char32_t character)
{
    return character == U' ' || character == U'\t' || character == 0x3000;
}

// A line may break here; the zero-width space marks where words end in a script written without spaces (Thai).
bool isBreak(char32_t character)
{
    return isSpace(character) || character == kZeroWidthSpace;
}

struct Piece
{
    int index;
    float x;
    float advance;
};

struct Line
{
    std::vector<Piece> pieces;
    float width = 0;
};

/// A stretch of a paragraph that a line does not break inside: a word, a run of breaks, or one character of a script
/// that breaks anywhere, each with what may not be parted from it.
struct Unit
{
    std::size_t begin;
    std::size_t end;
    bool space;
};

/// Where the smallest piece that a line may not break inside, from `i` on, ends: one character with the marks and
/// closing signs after it and the opening signs or leading vowels before it.
std::size_t clusterEnd(const std::u32string& text, std::size_t i, std::size_t end)
{
    while (i + 1 < end && joinsNext(text[i]))
        ++i;
    ++i;
    while (i < end && joinsPrevious(text[i]))
        ++i;
    return i;
}

std::size_t wordEnd(const std::u32string& text, std::size_t i, std::size_t end)
{
    while (i + 1 < end && joinsNext(text[i]))
        ++i;
    if (!breaksAnywhere(text[i++]))
        while (i < end && !isBreak(text[i]) && !breaksAnywhere(text[i]))
            ++i;
    while (i < end && joinsPrevious(text[i]))
        ++i;
    return i;
}

std::vector<Unit> splitIntoUnits(const std::u32string& text, std::size_t begin, std::size_t end)
{
    std::vector<Unit> units;
    std::size_t i = begin;
    while (i < end) {
        const std::size_t start = i;
        const bool space = isBreak(text[i]);
        if (space) {
            while (i < end && isBreak(text[i]))
                ++i;
        } else {
            i = wordEnd(text, i, end);
        }
        units.push_back({start, i, space});
    }
    return units;
}

class LineBreaker
{
public:
    LineBreaker(const std::u32string& text, TextMetrics& metrics, float wrapWidth)
        : m_text(text), m_metrics(metrics), m_wrapWidth(wrapWidth)
    {}

    void paragraph(std::size_t begin, std::size_t end)
    {
        m_lines.emplace_back();
        m_previous = 0;
        m_x = 0;
        m_wrapped = false;
        for (const Unit& unit : splitIntoUnits(m_text, begin, end))
            add(unit);
    }

    std::vector<Line> take() { return std::move(m_lines); }
    int brokenWords() const { return m_brokenWords; }

private:
    float kerning(std::size_t i) const
    {
        const char32_t character = m_text[i];
        return m_previous && !drawsNothing(character) ? m_metrics.kerning(m_previous, character) : 0;
    }

    float advance(std::size_t i) const { return drawsNothing(m_text[i]) ? 0 : m_metrics.advance(m_text[i]); }

    float step(std::size_t i) const { return kerning(i) + advance(i); }

    float measure(std::size_t begin, std::size_t end)
    {
        const char32_t saved = m_previous;
        float width = 0;
        for (std::size_t i = begin; i < end; ++i)
            width += step(i), m_previous = m_text[i];
        m_previous = saved;
        return width;
    }

    bool overflows(float width) const { return m_wrapWidth > 0 && m_x + width > m_wrapWidth + kWidthTolerance; }

    void breakLine()
    {
        m_lines.emplace_back();
        m_previous = 0;
        m_x = 0;
        m_wrapped = true;
    }

    void place(std::size_t i)
    {
        m_x += kerning(i);
        const float own = advance(i);
        Line& line = m_lines.back();
        line.pieces.push_back({static_cast<int>(i), m_x, own});
        m_x += own;
        m_previous = m_text[i];
        if (!isBreak(m_text[i]))
            line.width = m_x;
    }

    void add(const Unit& unit)
    {
        // Spaces where a line was wrapped are swallowed by the break.
        if (unit.space && m_wrapped && m_lines.back().pieces.empty())
            return;
        if (!unit.space && overflows(measure(unit.begin, unit.end)) && m_lines.back().width > 0)
            breakLine();
        if (!unit.space && overflows(measure(unit.begin, unit.end))) {
            addByClusters(unit);
            return;
        }
        for (std::size_t i = unit.begin; i < unit.end; ++i)
            place(i);
    }

    // A word longer than a whole line breaks between its characters, keeping marks with their letter.
    void addByClusters(const Unit& unit)
    {
        for (std::size_t i = unit.begin; i < unit.end;) {
            const std::size_t next = clusterEnd(m_text, i, unit.end);
            if (overflows(measure(i, next)) && m_lines.back().width > 0) {
                breakLine();
                ++m_brokenWords;
            }
            for (; i < next; ++i)
                place(i);
        }
    }

    const std::u32string& m_text;
    TextMetrics& m_metrics;
    float m_wrapWidth;
    std::vector<Line> m_lines;
    char32_t m_previous = 0;
    float m_x = 0;
    bool m_wrapped = false;
    int m_brokenWords = 0;
};

float alignedStart(TextAlign align, float boxWidth, float lineWidth)
{
    switch (align) {
    case TextAlign::Left: return 0;
    case TextAlign::Centre: return (boxWidth - lineWidth) / 2;
    case TextAlign::Right: return boxWidth - lineWidth;
    }
    return 0;
}

float blockTop(TextVerticalAlign align, float boxHeight, float textHeight)
{
    switch (align) {
    case TextVerticalAlign::Top: return boxHeight;
    case TextVerticalAlign::Middle: return (boxHeight + textHeight) / 2;
    case TextVerticalAlign::Bottom: return textHeight;
    }
    return boxHeight;
}

} // namespace

bool breaksAnywhere(char32_t c)
{
    return (c >= 0x2E80 && c <= 0x9FFF) || // CJK radicals, punctuation, kana, ideographs
           (c >= 0xAC00 && c <= 0xD7AF) || // Hangul syllables
           (c >= 0xF900 && c <= 0xFAFF) || // CJK compatibility ideographs
           (c >= 0xFF00 && c <= 0xFFEF) || // full-width forms
           (c >= 0x20000 && c <= 0x3FFFF); // further ideographs
}

bool isThai(char32_t c)
{
    return c >= 0x0E00 && c <= 0x0E7F;
}

bool isCombiningMark(char32_t c)
{
    return (c >= 0x0300 && c <= 0x036F) ||                // combining diacritics
           c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || // Thai vowels above and below
           (c >= 0x0E47 && c <= 0x0E4E) ||                // Thai tone marks
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F);
}

bool joinsPrevious(char32_t c)
{
    static constexpr std::u32string_view kClosing =
        U"、。，．：；！？）」』】〕〉》〟ー〜ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ・"
        U"！），．：；？］｝｡｣､･ｰ"
        // Korean ends its sentences with the Latin signs, straight after a syllable that may break anywhere.
        U".,!?:;)]}";
    return isCombiningMark(c) || c == 0x0E33 || c == 0x0E45 || c == 0x0E46 || // Thai vowels and signs that follow
           kClosing.find(c) != std::u32string_view::npos;
}

bool joinsNext(char32_t c)
{
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《〝（［｛｢";
    return (c >= 0x0E40 && c <= 0x0E44) || // Thai vowels written before their consonant
           kOpening.find(c) != std::u32string_view::npos;
}

bool drawsNothing(char32_t c)
{
    return c < 0x20 || c == kZeroWidthSpace || c == 0xFEFF;
}

const PlacedGlyph* TextLayout::glyphAt(int index) const
{
    const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), index,
                                        [](const PlacedGlyph& glyph, int wanted) { return glyph.index < wanted; });
    return found != glyphs.end() && found->index == index ? &*found : nullptr;
}

Rect TextLayout::textBox() const
{
    if (glyphs.empty())
        return {};
    float left = glyphs.front().pen.x;
    float right = left;
    float top = glyphs.front().pen.y;
    float bottom = top;
    for (const PlacedGlyph& glyph : glyphs) {
        left = std::min(left, glyph.pen.x);
        right = std::max(right, glyph.pen.x + glyph.advance);
        top = std::max(top, glyph.pen.y);
        bottom = std::min(bottom, glyph.pen.y);
    }
    top += line.ascent;
    bottom -= line.descent;
    return {left, bottom, right - left, top - bottom};
}

TextLayout layOutText(const std::u32string& text, TextMetrics& metrics, const LayoutOptions& options)
{
    LineBreaker breaker(text, metrics, options.wrapWidth);
    if (!text.empty()) {
        std::size_t begin = 0;
        for (std::size_t end; (end = text.find(U'\n', begin)) != std::u32string::npos; begin = end + 1)
            breaker.paragraph(begin, end);
        breaker.paragraph(begin, text.size());
    }
    const std::vector<Line> lines = breaker.take();

    TextLayout layout;
    layout.brokenWords = breaker.brokenWords();
    layout.line = options.line;
    layout.lineCount = static_cast<int>(lines.size());
    float widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    const float textHeight =
        lines.empty() ? 0 : options.line.ascent + options.line.descent + (lines.size() - 1) * options.line.lineHeight;
    layout.size = {options.box.width > 0 ? options.box.width : widest,
                   options.box.height > 0 ? options.box.height : textHeight};

    const float top = blockTop(options.verticalAlign, layout.size.height, textHeight);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const float start = alignedStart(options.align, layout.size.width, lines[n].width);
        const float baseline = top - options.line.ascent - n * options.line.lineHeight;
        for (const Piece& piece : lines[n].pieces) {
            const char32_t character = text[piece.index];
            if (isSpace(character) || drawsNothing(character))
                continue;
            layout.glyphs.push_back(
                {piece.index, character, {start + piece.x, baseline}, piece.advance, static_cast<int>(n)});
        }
    }
    return layout;
}

} // namespace engine
