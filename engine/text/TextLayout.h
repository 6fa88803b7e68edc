#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/TextAlignment.h"

#include <string>
#include <vector>

namespace engine {

/// What laying out text needs to know of a font, in points.
class TextMetrics
{
public:
    virtual ~TextMetrics() = default;
    virtual float advance(char32_t character) = 0;
    /// Added to the advance of `previous` when `character` follows it.
    virtual float kerning(char32_t previous, char32_t character) = 0;
};

/// The vertical measures of a line, in points.
struct LineMetrics
{
    float ascent = 0;
    float descent = 0;
    /// From one baseline to the next.
    float lineHeight = 0;
};

struct LayoutOptions
{
    /// Lines break at this width; 0 breaks only at line breaks.
    float wrapWidth = 0;
    /// A width or height above 0 fixes that side of the box, within which the alignments place the text.
    Size box;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    LineMetrics line;
};

/// A character that shows something, where its pen stands on its baseline in the label's space (y up).
struct PlacedGlyph
{
    /// The character's place in the text, in code points.
    int index = 0;
    char32_t character = 0;
    Vec2 pen;
    float advance = 0;
    int line = 0;
};

/// Text broken into lines and placed within its box. Spaces and line breaks take room but are not among the glyphs.
///
/// Lines break at spaces, at a zero-width space (U+200B, which takes no room and is never drawn: Thai, written without
/// spaces, marks its word ends with it), and between any two characters of Chinese, Japanese and Korean, though never
/// before a mark, a closing sign or a small kana, nor after an opening sign. A word longer than a whole line breaks
/// between its letters.
struct TextLayout
{
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    /// How many breaks fell between the letters of a word longer than a line.
    int brokenWords = 0;
    Size size;
    LineMetrics line;

    /// The glyph of the character at `index`, or null when that character shows nothing.
    const PlacedGlyph* glyphAt(int index) const;
    /// The box the placed lines take, from the first glyph's left to the last one's right and from the first line's
    /// ascent to the last one's descent. It lies outside `size` where the text does not fit a fixed box. Empty when
    /// nothing shows.
    Rect textBox() const;
};

TextLayout layOutText(const std::u32string& text, TextMetrics& metrics, const LayoutOptions& options);

/// Whether a line may break on either side of the character, as between Chinese, Japanese or Korean characters.
bool breaksAnywhere(char32_t character);
bool isThai(char32_t character);
/// Whether the character is a mark drawn over or under the letter before it.
bool isCombiningMark(char32_t character);
/// Whether no line may start with the character (a mark, a closing sign, a small kana, a Thai vowel that follows).
bool joinsPrevious(char32_t character);
/// Whether no line may end with the character (an opening sign, a Thai vowel written before its consonant).
bool joinsNext(char32_t character);
/// Whether the character takes no room and shows nothing (control characters, the zero-width space).
bool drawsNothing(char32_t character);

} // namespace engine
