/*
 * Turns a laid-out label into pixels and quads. `draw` picks a scale in pixels per point, has
 * `rasterizeIfNeeded` repaint a TrueType text when it is stale or the scale has changed, then
 * draws one quad for the whole text, or one for each visible glyph of a bitmap font. Once letters
 * are in use, they are painted one by one into an atlas, their sprites get frames from it, and the
 * label itself draws no quads. `m_texture`, `m_textureBox` and `m_place` belong to one raster and
 * are reset together. Picture rows run down while label space has y up, hence the flips by the
 * content height.
 */
#include "engine/text/Label.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Beyond these the window scale is not a resolution anyone draws text at.
constexpr float kSmallestRasterScale = 0.1f;
constexpr float kLargestRasterScale = 8.f;
// Textures larger than this do not upload everywhere; a longer text is rasterized a little coarser.
constexpr int kLargestTexture = 4096;
// Rows of the letter atlas are no wider than this.
constexpr int kAtlasWidth = 1024;
// Keeps rounding in the transform from repainting the text at each draw: after a raster at 2,
// 2.00005 is the same scale and 2.001 a new one.
constexpr float kScaleTolerance = 1e-4f;

float windowScale()
{
    return std::clamp(Director::instance().getScaleX(), kSmallestRasterScale, kLargestRasterScale);
}

Color4B premultipliedTint(Color3B rgb, std::uint8_t alpha)
{
    // The product is an `int`, so it does not overflow the byte before the division: channel 200
    // at alpha 128 gives 100.
    const auto times = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    return {times(rgb.r), times(rgb.g), times(rgb.b), alpha};
}

Color3B multiply(Color3B a, Color3B b)
{
    // 255 is neutral: white times a colour gives that colour back.
    const auto times = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)};
}

} // namespace

void Label::setRasterizedAtDrawnSize(bool drawnSize)
{
    // The raster need not be marked stale: the next `draw` works out its scale by the new rule and
    // repaints if it differs.
    m_rasterAtDrawnSize = drawnSize;
}

void Label::rasterizeIfNeeded()
{
    // There is no transform here to measure, so the last raster's scale stands for the drawn size;
    // before the first raster the window's has to do.
    rasterizeIfNeeded(m_rasterAtDrawnSize && m_rasterScale > 0 ? m_rasterScale : windowScale());
}

void Label::rasterizeIfNeeded(float scale)
{
    if (isBitmapFont())
        return;
    if (!m_rasterDirty && std::abs(scale - m_rasterScale) < kScaleTolerance)
        return;
    // Cleared before painting, so that a text that yields no picture is not tried again at each
    // draw, only after a change.
    m_rasterDirty = false;
    m_rasterScale = scale;
    if (m_lettersInUse)
        rasterizeLetters(scale);
    else
        rasterizeWhole(scale);
}

TextPainter Label::painter(float scale) const
{
    TextPainter painter(m_drawFaces, m_fontSize, scale, getContentSize().height);
    if (m_outlineWidth > 0)
        painter.setOutline(m_outlineWidth, m_outlineColor);
    if (m_shadow)
        painter.setShadow(m_shadowOffset, m_shadowColor);
    return painter;
}

void Label::rasterizeWhole(float scale)
{
    // Cleared first, because the early returns below must not leave the old text on show; without
    // a texture `drawWhole` draws nothing.
    m_texture = nullptr;
    m_textureBox = {};
    m_place = {};
    m_placeAsked = false;
    for (float attempt = scale;;) {
        const TextPainter painter = this->painter(attempt);
        if (!painter.ready())
            return;
        Picture picture = painter.paint(m_layout.glyphs, m_textColor);
        if (picture.empty())
            return;
        const int longest = std::max(picture.width, picture.height);
        if (longest > kLargestTexture) {
            // A picture 5000 pixels long at scale 2 is tried again at 1.6384. Glyphs do not shrink
            // exactly in proportion, hence a loop rather than one correction. `m_rasterScale`
            // keeps the scale asked for, so the coarser result does not look stale at the next
            // draw.
            attempt *= static_cast<float>(kLargestTexture) / longest;
            continue;
        }
        const float height = getContentSize().height;
        // Divides by the scale really used. At 2, with a content height of 30, a picture 40 rows
        // high whose top is row 4 has its bottom at 30 - 44 / 2 = 8 and its top at 28.
        m_textureBox = {picture.left / attempt, height - (picture.top + picture.height) / attempt,
                        picture.width / attempt, picture.height / attempt};
        m_texture = Texture::createWithPixels(std::move(picture.rgba), picture.width, picture.height);
        return;
    }
}

namespace {

/// A letter's picture and where it lies in the atlas.
struct Cell
{
    // Points into `m_layout.glyphs`, so the layout must not change while cells are in use.
    const PlacedGlyph* glyph;
    Picture picture;
    int x = 0;
    int y = 0;
};

/// Places the cells in rows, a texel apart, and copies them into one picture.
Picture packCells(std::vector<Cell>& cells)
{
    // The width starts at 1 and the height is at least 1, so no cells at all still give a picture
    // of one clear texel.
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (Cell& cell : cells) {
        // With x at 1000, a picture 30 wide would reach 1030, so it starts a new row. The test for
        // x above 0 lets a picture wider than the limit have a row to itself instead of leaving an
        // empty one.
        if (x > 0 && x + cell.picture.width > kAtlasWidth)
            x = 0, y += rowHeight + 1, rowHeight = 0;
        cell.x = x, cell.y = y;
        // The free texel keeps filtering at a letter's edge from picking up its neighbour.
        x += cell.picture.width + 1;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, cell.picture.height);
    }
    Picture atlas{0, 0, width, std::max(1, y + rowHeight), {}};
    // Widened before multiplying, so that the byte count is not computed in `int`. The zeros make
    // the gaps transparent.
    atlas.rgba.assign(static_cast<std::size_t>(atlas.width) * atlas.height * 4, 0);
    // Copied row by row, as the two pictures differ in width: in an atlas 100 wide, row 2 of a
    // cell at (10, 5) starts at byte (7 * 100 + 10) * 4 = 2840.
    for (const Cell& cell : cells)
        for (int row = 0; row < cell.picture.height; ++row)
            std::copy_n(cell.picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * cell.picture.width * 4,
                        cell.picture.width * 4,
                        atlas.rgba.begin() + (static_cast<std::ptrdiff_t>(cell.y + row) * atlas.width + cell.x) * 4);
    return atlas;
}

} // namespace

void Label::rasterizeLetters(float scale)
{
    const TextPainter painter = this->painter(scale);
    if (!painter.ready())
        return;
    // Each letter is painted alone, with its own outline and shadow, so that it can move on its own.
    std::vector<Cell> cells;
    // Characters without a sprite are passed over, so the letters in `cells` can be dereferenced
    // below without a check.
    for (const PlacedGlyph& glyph : m_layout.glyphs)
        if (m_letters[glyph.index])
            if (Picture picture = painter.paint(std::span(&glyph, 1), m_textColor); !picture.empty())
                cells.push_back({&glyph, std::move(picture)});
    Picture atlas = packCells(cells);
    // Letters draw from their own atlas, so the place of the whole text on a shared page is given
    // up.
    m_place = {};
    m_placeAsked = false;
    m_texture = Texture::createWithPixels(std::move(atlas.rgba), atlas.width, atlas.height);
    m_textureBox = {};

    const float labelHeight = getContentSize().height;
    for (const Cell& cell : cells) {
        // The frame puts the picture where it lay in the label, relative to the letter's box.
        const Rect box = letterBox(*cell.glyph);
        const Size trimmed{cell.picture.width / scale, cell.picture.height / scale};
        const float left = cell.picture.left / scale - box.minX();
        const float bottom = labelHeight - (cell.picture.top + cell.picture.height) / scale - box.minY();
        // The offset runs from the middle of the box to the middle of the picture. In a box of 10
        // by 20, a picture of 6 by 8 with its left at 1 and its bottom at 4 gets 1 - 2 = -1 and 4
        // - 6 = -2.
        const Vec2 offset{left - (box.size.width - trimmed.width) / 2, bottom - (box.size.height - trimmed.height) / 2};
        const Rect texels(static_cast<float>(cell.x), static_cast<float>(cell.y),
                          static_cast<float>(cell.picture.width), static_cast<float>(cell.picture.height));
        Sprite& letter = *m_letters[cell.glyph->index];
        // The frame's full size is the letter's box, so an outline or shadow that reaches beyond
        // it does not change the size the sprite works with.
        letter.setSpriteFrame(SpriteFrame::create(m_texture, texels, false, offset, box.size, scale));
    }
}

void Label::draw(Renderer& renderer, const Transform& transform)
{
    float scale = windowScale();
    if (m_rasterAtDrawnSize) {
        // Points of the label to points of the world, along its x axis.
        const Vec2 origin = transform.apply({0, 0}), across = transform.apply({1, 0});
        // Subtracting the origin removes the translation, and the length is the same at any
        // rotation. A label drawn at half size in a window of scale 2 comes to 1 pixel per point.
        const float drawn = std::hypot(across.x - origin.x, across.y - origin.y);
        scale = std::clamp(scale * drawn, kSmallestRasterScale, kLargestRasterScale);
    }
    // Runs before the return below, since letter sprites need their frames even though the label
    // itself draws nothing then.
    rasterizeIfNeeded(scale);
    if (m_lettersInUse || getDisplayedOpacity() == 0)
        return;
    if (isBitmapFont())
        drawBitmapGlyphs(renderer, transform);
    else
        drawWhole(renderer, transform);
}

void Label::drawWhole(Renderer& renderer, const Transform& transform)
{
    if (!m_texture)
        return;
    // The shared page is asked once per raster, even when it has no room; after that the text
    // stays on its own texture.
    if (!std::exchange(m_placeAsked, true))
        m_place = TextAtlas::instance().add(*m_texture);
    // From the shared page where the text has a place on one, else from its own texture.
    const Texture* texture = m_place ? m_place.getTexture() : m_texture.get();
    Rect uv{0, 0, 1, 1};
    if (m_place) {
        const Rect texels = m_place.getRect();
        const float side = TextAtlas::kPageSize;
        uv = {texels.minX() / side, texels.minY() / side, texels.size.width / side, texels.size.height / side};
    }
    // The letter, outline and shadow colours are already in the picture, so only the node's colour
    // and opacity are applied.
    const Color4B color = premultipliedTint(getDisplayedColor(), getDisplayedOpacity());
    const Rect& box = m_textureBox;
    // The lower corners take the larger v, because the picture's first row is its top.
    const Vertex vertices[4] = {
        {transform.apply({box.minX(), box.minY()}), {uv.minX(), uv.maxY()}, color},
        {transform.apply({box.maxX(), box.minY()}), {uv.maxX(), uv.maxY()}, color},
        {transform.apply({box.minX(), box.maxY()}), {uv.minX(), uv.minY()}, color},
        {transform.apply({box.maxX(), box.maxY()}), {uv.maxX(), uv.minY()}, color},
    };
    renderer.drawQuads(texture, vertices, BlendMode::Normal);
}

void Label::drawBitmapGlyphs(Renderer& renderer, const Transform& transform)
{
    Texture* texture = m_bitmapFont->getTexture();
    const Size texels = texture->getContentSize();
    // Nothing is painted in beforehand for a bitmap font, so the text colour joins the node's
    // here: opacity 128 with text alpha 128 gives 64.
    const std::uint8_t alpha = static_cast<std::uint8_t>(getDisplayedOpacity() * m_textColor.a / 255);
    const Color4B color = premultipliedTint(multiply(getDisplayedColor(), m_textColor.rgb()), alpha);
    const float scale = m_bitmapFont->getScale();
    std::vector<Vertex> vertices;
    // An upper bound, as glyphs without a picture are skipped.
    vertices.reserve(m_layout.glyphs.size() * 4);
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const BitmapFont::Glyph* glyph = m_bitmapFont->glyph(placed.character);
        if (!glyph || glyph->rect.size.width <= 0 || glyph->rect.size.height <= 0)
            continue;
        const Rect& rect = glyph->rect;
        const Vec2 lowerLeft = placed.pen + glyph->offset;
        // `rect` is in texels and the scale in texels per point: 32 texels at scale 2 are 16
        // points.
        const Vec2 upperRight = lowerLeft + Vec2(rect.size.width, rect.size.height) / scale;
        const float u0 = rect.minX() / texels.width, u1 = rect.maxX() / texels.width;
        const float v0 = rect.minY() / texels.height, v1 = rect.maxY() / texels.height;
        // The corners go in the same order as in `drawWhole`, as both feed `drawQuads`: lower
        // left, lower right, upper left, upper right.
        vertices.push_back({transform.apply(lowerLeft), {u0, v1}, color});
        vertices.push_back({transform.apply({upperRight.x, lowerLeft.y}), {u1, v1}, color});
        vertices.push_back({transform.apply({lowerLeft.x, upperRight.y}), {u0, v0}, color});
        vertices.push_back({transform.apply(upperRight), {u1, v0}, color});
    }
    // The whole text goes out in one call, and a text of spaces alone makes none.
    if (!vertices.empty())
        renderer.drawQuads(texture, vertices, BlendMode::Normal);
}

} // namespace engine
