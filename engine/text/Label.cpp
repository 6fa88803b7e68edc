/*
 * Builds labels and keeps their layout in step with their text, font and box. Setters that affect
 * the layout ignore values that change nothing, store the rest and end in `relayout`, which
 * chooses the faces, measures and places the glyphs, sets the content size and marks the raster
 * stale. The setters for colour, outline and shadow leave the layout alone and only mark the
 * raster stale. `m_rasterDirty` leaves the painting to `rasterizeIfNeeded`, so that several
 * changes between two draws can share one rasterization.
 */
#include "engine/text/Label.h"

#include "engine/core/Log.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <set>

namespace engine {
namespace {

/// Measures a TrueType chain at its size in points, where a pixel is a point.
class TrueTypeMetrics : public TextMetrics
{
public:
    explicit TrueTypeMetrics(TrueTypeFont& font) : m_font(font) {}
    float advance(char32_t character) override { return m_font.advance(character); }
    float kerning(char32_t previous, char32_t character) override { return m_font.kerning(previous, character); }

private:
    // Not owned: the font has to outlive the adapter, which `relayout` makes for a single layout
    // call.
    TrueTypeFont& m_font;
};

} // namespace

Label::Label() = default;
// Defined here, where `BitmapFont` is a complete type; the header only declares it and holds it in
// a `Ptr`.
Label::~Label() = default;

Label* Label::createWithTTF(const std::string& text, const std::string& font, float size, Size dimensions,
                            TextAlign align, TextVerticalAlign verticalAlign)
{
    engine::Ptr<Label> label = engine::make<Label>();
    if (!label->initWithTTF(text, font, size, dimensions, align, verticalAlign))
        return nullptr;
    return engine::autoreleased(std::move(label));
}

Label* Label::createWithBitmapFont(const std::string& fontFile, const std::string& text, TextAlign align,
                                   float maxLineWidth)
{
    engine::Ptr<Label> label = engine::make<Label>();
    if (!label->initWithBitmapFont(fontFile, text, align, maxLineWidth))
        return nullptr;
    return engine::autoreleased(std::move(label));
}

bool Label::initWithTTF(const std::string& text, const std::string& font, float size, Size dimensions, TextAlign align,
                        TextVerticalAlign verticalAlign)
{
    // Written as a negation so that NaN is refused along with 0 and negative sizes.
    if (!Node::init() || !(size > 0))
        return false;
    m_fontName = font;
    m_faces = FontTable::instance().resolve(font);
    m_fontSize = size;
    // Asked for only to learn whether a face opens, so that a useless font fails before any text
    // is laid out.
    if (!TrueTypeFont::get(m_faces, m_fontSize)) {
        logError("label: no face of the font \"%s\" opens", font.c_str());
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    m_text = text;
    m_characters = utf8::decode(text);
    m_dimensions = dimensions;
    m_align = align;
    m_verticalAlign = verticalAlign;
    // Comes last, since it reads the text, box and alignments stored above.
    relayout();
    return true;
}

bool Label::initWithBitmapFont(const std::string& fontFile, const std::string& text, TextAlign align,
                               float maxLineWidth)
{
    if (!Node::init())
        return false;
    m_bitmapFont = BitmapFont::get(fontFile);
    if (!m_bitmapFont)
        return false;
    setAnchorPoint({0.5f, 0.5f});
    m_fontName = fontFile;
    // A bitmap label reports its line height as its font size, and `setFontSize` leaves it alone.
    m_fontSize = m_bitmapFont->lineMetrics().lineHeight;
    m_text = text;
    m_characters = utf8::decode(text);
    m_align = align;
    m_maxLineWidth = std::max(0.f, maxLineWidth);
    relayout();
    return true;
}

// Text and font

void Label::setString(const std::string& text)
{
    // Besides saving work, this leaves letters that actions have moved where they are, since a
    // relayout places them afresh.
    if (text == m_text)
        return;
    m_text = text;
    m_characters = utf8::decode(text);
    relayout();
}

int Label::getStringLength() const
{
    return static_cast<int>(m_characters.size());
}

int Label::getLineCount() const
{
    return m_layout.lineCount;
}

void Label::setFontName(const std::string& font)
{
    if (isBitmapFont() || font == m_fontName)
        return;
    // Resolved into a local and tried first, so that a font that does not open leaves the label as
    // it was.
    FaceChain faces = FontTable::instance().resolve(font);
    if (!TrueTypeFont::get(faces, m_fontSize)) {
        logError("label: no face of the font \"%s\" opens; the font stays", font.c_str());
        return;
    }
    m_fontName = font;
    m_faces = std::move(faces);
    relayout();
}

void Label::setFontSize(float points)
{
    if (isBitmapFont() || !(points > 0) || points == m_fontSize)
        return;
    m_fontSize = points;
    relayout();
}

// Layout

void Label::setAlignment(TextAlign align)
{
    setAlignment(align, m_verticalAlign);
}

void Label::setVerticalAlignment(TextVerticalAlign verticalAlign)
{
    setAlignment(m_align, verticalAlign);
}

void Label::setAlignment(TextAlign align, TextVerticalAlign verticalAlign)
{
    // The single setters come through here too; changing both alignments in one call lays the text
    // out once.
    if (align == m_align && verticalAlign == m_verticalAlign)
        return;
    m_align = align;
    m_verticalAlign = verticalAlign;
    relayout();
}

void Label::setMaxLineWidth(float width)
{
    // Clamped before the comparison, so that -5 on a label that does not wrap counts as no change.
    width = std::max(0.f, width);
    if (width == m_maxLineWidth)
        return;
    m_maxLineWidth = width;
    relayout();
}

void Label::setDimensions(Size dimensions)
{
    dimensions = {std::max(0.f, dimensions.width), std::max(0.f, dimensions.height)};
    if (dimensions == m_dimensions)
        return;
    m_dimensions = dimensions;
    relayout();
}

void Label::setLineHeight(float points)
{
    points = std::max(0.f, points);
    if (points == m_lineHeight)
        return;
    m_lineHeight = points;
    relayout();
}

float Label::getLineHeight() const
{
    // The height in use, from the layout: after `setLineHeight(0)` this is the font's own, not 0.
    return m_layout.line.lineHeight;
}

// Look

void Label::setTextColor(Color4B color)
{
    if (color == m_textColor)
        return;
    m_textColor = color;
    m_rasterDirty = true;
    // Dirtying the raster does nothing for a bitmap font, as `rasterizeIfNeeded` skips it. Its
    // letters are framed again here; without letters, `drawBitmapGlyphs` reads the colour at each
    // draw.
    if (isBitmapFont() && m_lettersInUse)
        frameBitmapLetters();
}

void Label::enableOutline(Color4B color, float width)
{
    if (!(width > 0)) {
        disableOutline();
        return;
    }
    m_outlineColor = color;
    m_outlineWidth = width;
    m_rasterDirty = true;
}

void Label::disableOutline()
{
    // A width of 0 is the off state that `hasOutline` and `painter` test; the colour is kept.
    m_outlineWidth = 0;
    m_rasterDirty = true;
}

void Label::enableShadow(Color4B color, Vec2 offset)
{
    m_shadow = true;
    m_shadowColor = color;
    m_shadowOffset = offset;
    m_rasterDirty = true;
}

void Label::disableShadow()
{
    m_shadow = false;
    m_rasterDirty = true;
}

// Laying out

LineMetrics Label::trueTypeLineMetrics()
{
    const auto font = TrueTypeFont::get(m_drawFaces, m_fontSize);
    if (!font)
        return {};
    // A line is as tall as the tallest face it draws from, so that no character pokes out of the box.
    std::set<int> faces{0};
    // Face 0 is in the set from the start, so a text that is empty or all spaces still has a line
    // height.
    for (char32_t character : m_characters)
        if (character > U' ')
            faces.insert(font->faceFor(character));
    LineMetrics line;
    // Each measure is taken on its own. Ascents 20 and 18, descents 5 and 7 and line skips 28 and
    // 27 give 20, 7 and 28.
    for (int face : faces) {
        line.ascent = std::max(line.ascent, font->ascent(face));
        line.descent = std::max(line.descent, font->descent(face));
        line.lineHeight = std::max(line.lineHeight, font->lineSkip(face));
    }
    return line;
}

FaceChain Label::facesForText() const
{
    const auto font = TrueTypeFont::get(m_faces, m_fontSize);
    if (!font)
        return m_faces;
    // Letters of one alphabet look wrong in two faces: when the first face lacks some (as Dosis lacks most of
    // Vietnamese), they all come from the first face that has every one, and only what that lacks falls further.
    // Chinese, Japanese, Korean and Thai come from a face of their own and do not choose it.
    std::u32string letters;
    // Digits and punctuation count as letters here, so a face that lacks one of them does not
    // cover the text.
    for (char32_t character : m_characters)
        if (character > U' ' && !drawsNothing(character) && !breaksAnywhere(character) && !isThai(character))
            letters.push_back(character);
    const int covering = font->firstFaceWithAll(letters);
    FaceChain faces = font->openedFaces();
    // Brings the covering face to the front and keeps the others in order: with `covering` 2,
    // faces A, B, C, D become C, A, B, D. At 0 the right face leads already.
    if (covering > 0)
        std::rotate(faces.begin(), faces.begin() + covering, faces.begin() + covering + 1);
    return faces;
}

void Label::relayout()
{
    // Must precede the measuring below, which opens `m_drawFaces`; the painter uses the same
    // chain, so glyphs are painted from the faces they were measured in.
    if (!isBitmapFont())
        m_drawFaces = facesForText();
    LayoutOptions options;
    // A fixed width wins over the maximum: with 200 and 300 lines wrap at 200, with 0 and 300 at
    // 300, and with 0 and 0 not at all.
    options.wrapWidth = m_dimensions.width > 0 ? m_dimensions.width : m_maxLineWidth;
    options.box = m_dimensions;
    options.align = m_align;
    options.verticalAlign = m_verticalAlign;
    if (isBitmapFont()) {
        options.line = m_bitmapFont->lineMetrics();
        if (m_lineHeight > 0)
            options.line.lineHeight = m_lineHeight;
        m_layout = layOutText(m_characters, *m_bitmapFont, options);
    } else if (const auto font = TrueTypeFont::get(m_drawFaces, m_fontSize)) {
        options.line = trueTypeLineMetrics();
        if (m_lineHeight > 0)
            options.line.lineHeight = m_lineHeight;
        TrueTypeMetrics metrics(*font);
        m_layout = layOutText(m_characters, metrics, options);
    } else {
        // With no face open the old layout is dropped, so that its glyphs are not painted from
        // another chain.
        m_layout = {};
    }
    // Rasterizing turns picture rows into label heights by the content height, so this has to
    // match the new layout.
    setContentSize(m_layout.size);
    m_rasterDirty = true;
    // `rasterizeLetters` looks letters up by the index of the new glyphs, so they have to follow
    // the layout before the next raster.
    if (m_lettersInUse)
        placeLetters();
}

} // namespace engine
