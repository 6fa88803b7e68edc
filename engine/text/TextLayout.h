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
struct TextLayout
{
    std::vector<PlacedGlyph> glyphs;
    int lineCount = 0;
    Size size;
    LineMetrics line;

    /// The glyph of the character at `index`, or null when that character shows nothing.
    const PlacedGlyph* glyphAt(int index) const;
};

TextLayout layOutText(const std::u32string& text, TextMetrics& metrics, const LayoutOptions& options);

/// Whether a line may break on either side of the character, as between Chinese, Japanese or Thai characters.
bool breaksAnywhere(char32_t character);
/// Whether the character joins the one before it (a combining mark), so that no line breaks between them.
bool isCombiningMark(char32_t character);

} // namespace engine
