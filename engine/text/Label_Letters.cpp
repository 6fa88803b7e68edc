/*
 * Gives a label one sprite per visible character, made on the first request for a letter and kept
 * by the character's place in the text. Placing runs in two passes over the layout's glyphs: boxes
 * and child sprites first, then pictures, set here for bitmap fonts and through rasterizeIfNeeded
 * for others.
 */
#include "engine/text/Label.h"

#include "engine/text/BitmapFont.h"

#include <algorithm>

namespace engine {
namespace {

// A mark that takes no room still needs a box for its sprite to stand in.
constexpr float kNarrowestLetter = 0.01f;

} // namespace

// The pen stands on the baseline, so with ascent 12, descent 4 and pen y 20 the box runs from 16
// to 32.
Rect Label::letterBox(const PlacedGlyph& glyph) const
{
    const LineMetrics& line = m_layout.line;
    return {glyph.pen.x, glyph.pen.y - line.descent, std::max(glyph.advance, kNarrowestLetter),
            line.ascent + line.descent};
}

Sprite* Label::getLetter(int index)
{
    if (!m_lettersInUse) {
        m_lettersInUse = true;
        placeLetters();
    }
    // Null also comes back for a character without a sprite, such as a space.
    if (index < 0 || index >= static_cast<int>(m_letters.size()))
        return nullptr;
    return m_letters[index].get();
}

void Label::placeLetters()
{
    // Clearing the vector alone would leave the old sprites as children beside the new ones.
    for (const Ptr<Sprite>& letter : m_letters)
        if (letter)
            removeChild(letter.get(), true);
    // One slot per character, not per glyph: "a b" gets three, the middle one null.
    m_letters.assign(m_characters.size(), nullptr);
    for (const PlacedGlyph& glyph : m_layout.glyphs) {
        if (isBitmapFont()) {
            const BitmapFont::Glyph* picture = m_bitmapFont->glyph(glyph.character);
            if (!picture || picture->rect.size.width <= 0 || picture->rect.size.height <= 0)
                continue;
        }
        const Rect box = letterBox(glyph);
        Sprite* letter = Sprite::create();
        letter->setContentSize(box.size);
        letter->setPosition(box.center());
        addChild(letter);
        m_letters[glyph.index] = letter;
    }
    m_rasterDirty = true;
    // Letters get their pictures now, so that they are whole sprites before anything is drawn.
    if (isBitmapFont())
        frameBitmapLetters();
    else
        rasterizeIfNeeded();
}

void Label::frameBitmapLetters()
{
    const float scale = m_bitmapFont->getScale();
    for (const PlacedGlyph& glyph : m_layout.glyphs) {
        Sprite* letter = m_letters[glyph.index].get();
        const BitmapFont::Glyph* picture = m_bitmapFont->glyph(glyph.character);
        if (!letter || !picture)
            continue;
        const Rect box = letterBox(glyph);
        // Texels to points: 24 texels at scale 2 are 12 points.
        const Size trimmed = picture->rect.size * (1 / scale);
        const float left = picture->offset.x, bottom = picture->offset.y + m_layout.line.descent;
        // The offset runs from the box's centre to the picture's: a picture 6 wide, 1 from the
        // left of a box 10 wide, gives 1 - (10 - 6) / 2 = -1.
        const Vec2 offset{left - (box.size.width - trimmed.width) / 2, bottom - (box.size.height - trimmed.height) / 2};
        letter->setSpriteFrame(
            SpriteFrame::create(m_bitmapFont->getTexture(), picture->rect, false, offset, box.size, scale));
        letter->setContentSize(box.size);
        letter->setColor(m_textColor.rgb());
        letter->setOpacity(m_textColor.a);
    }
}

} // namespace engine
