/*
 * Turns laid-out glyphs into one straight-alpha picture. The outline and shadow are set first;
 * `paint` then stacks layers from back to front, `stamp` rounds each glyph onto the pixel grid,
 * and `compose` sizes the picture, merges coverage within a layer and blends the layers. Stamps
 * only point at glyph images, which stay in the fonts' caches while the painter holds those fonts.
 * Painting glyphs needs `ready()` to be true, since the fill font is dereferenced for each of
 * them.
 */
#include "engine/text/TextPainter.h"

#include "engine/text/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// A glyph's coverage placed on the label's pixel grid.
struct Stamp
{
    const GlyphImage* image;
    int x;
    int y;
};

/// Coverage drawn in one colour. Where stamps of one layer overlap, the stronger coverage counts, so that a
/// translucent outline or shadow is as even between letters as within them.
struct Layer
{
    std::vector<Stamp> stamps;
    Color4B color;
};

/// The smallest picture that holds every stamp, still blank; empty when no stamp has ink.
Picture blankPictureFor(const std::vector<Layer>& layers)
{
    // Stays unset until a stamp has ink; starting from a zero box would stretch the picture to the
    // grid's origin.
    std::optional<Picture> picture;
    for (const Layer& layer : layers)
        for (const Stamp& stamp : layer.stamps) {
            if (stamp.image->empty())
                continue;
            const int right = stamp.x + stamp.image->width, bottom = stamp.y + stamp.image->height;
            if (!picture) {
                picture = Picture{stamp.x, stamp.y, right - stamp.x, bottom - stamp.y, {}};
                continue;
            }
            // The far edges are worked out from the old left and top, so the new ones are stored
            // last. A box from x 5 to 9 joined by a stamp from -2 to 1 gets left -2 and width 9 -
            // (-2) = 11.
            const int left = std::min(picture->left, stamp.x), top = std::min(picture->top, stamp.y);
            picture->width = std::max(picture->left + picture->width, right) - left;
            picture->height = std::max(picture->top + picture->height, bottom) - top;
            picture->left = left, picture->top = top;
        }
    return picture ? *picture : Picture{};
}

/// A layer's coverage over the picture's texels.
std::vector<std::uint8_t> coverageOf(const Layer& layer, const Picture& picture)
{
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(picture.width) * picture.height, 0);
    for (const Stamp& stamp : layer.stamps) {
        const GlyphImage& image = *stamp.image;
        for (int y = 0; y < image.height; ++y) {
            const std::uint8_t* source = &image.alpha[static_cast<std::size_t>(y) * image.width];
            // There is no bounds check: the picture must have been sized from layers that include
            // this one, so that every inked stamp lies inside it.
            std::uint8_t* target =
                &coverage[static_cast<std::size_t>(stamp.y - picture.top + y) * picture.width + stamp.x - picture.left];
            for (int x = 0; x < image.width; ++x)
                target[x] = std::max(target[x], source[x]);
        }
    }
    return coverage;
}

/// Draws each layer over those before it, in premultiplied colour, and gives the result with straight alpha.
Picture compose(const std::vector<Layer>& layers)
{
    Picture picture = blankPictureFor(layers);
    const std::size_t texels = static_cast<std::size_t>(picture.width) * picture.height;
    std::vector<Color4F> premultiplied(texels, Color4F(0, 0, 0, 0));
    for (const Layer& layer : layers) {
        const std::vector<std::uint8_t> coverage = coverageOf(layer, picture);
        const Color4F color(layer.color);
        for (std::size_t i = 0; i < texels; ++i) {
            // With `color.a` at 0.5, full coverage gives alpha 0.5; over an opaque texel, half of
            // the old colour stays and the alpha is 0.5 + 1 * 0.5 = 1.
            const float alpha = color.a * coverage[i] / 255.f, keep = 1 - alpha;
            Color4F& texel = premultiplied[i];
            texel = {color.r * alpha + texel.r * keep, color.g * alpha + texel.g * keep,
                     color.b * alpha + texel.b * keep, alpha + texel.a * keep};
        }
    }
    const auto byte = [](float value) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.f, 1.f) * 255));
    };
    picture.rgba.reserve(texels * 4);
    for (const Color4F& texel : premultiplied) {
        // Red 0.5 at alpha 0.5 comes out as bytes 255 and 128. A texel that no layer touched stays
        // at zero instead of dividing by zero.
        const float unmultiply = texel.a > 0 ? 1 / texel.a : 0;
        picture.rgba.insert(picture.rgba.end(), {byte(texel.r * unmultiply), byte(texel.g * unmultiply),
                                                 byte(texel.b * unmultiply), byte(texel.a)});
    }
    return picture;
}

// Where a glyph's coverage lands: the layout gives pens in points, y up; the grid is in pixels, y down.
Stamp stamp(TrueTypeFont& font, const PlacedGlyph& glyph, float scale, float labelHeight, std::pair<int, int> shift)
{
    const GlyphImage& image = font.image(glyph.character);
    // The pen is rounded before the whole-pixel bearings are added, so a glyph's fill and outline
    // share one pen pixel and stay aligned. With height 30, `pen.y` 8 and scale 2 the baseline is
    // row 44, and an `image.top` of 18 puts the upper row at 26.
    const int penX = static_cast<int>(std::lround(glyph.pen.x * scale));
    const int baselineY = static_cast<int>(std::lround((labelHeight - glyph.pen.y) * scale));
    return {&image, penX + image.left + shift.first, baselineY - image.top + shift.second};
}

} // namespace

// The chain is held by reference and read again by `setOutline`, so it must still exist then.
TextPainter::TextPainter(const FaceChain& faces, float fontSize, float scale, float labelHeight)
    : m_faces(faces), m_fontSize(fontSize), m_scale(scale), m_labelHeight(labelHeight),
      m_fill(TrueTypeFont::get(faces, fontSize * scale))
{}

TextPainter::~TextPainter() = default;

void TextPainter::setOutline(float width, Color4B color)
{
    // A width that rounds to 0 still gives one pixel, because `get` takes 0 as the font without an
    // outline.
    const int pixels = std::max(1, static_cast<int>(std::lround(width * m_scale)));
    m_outline = TrueTypeFont::get(m_faces, m_fontSize * m_scale, pixels);
    m_outlineColor = color;
}

void TextPainter::setShadow(Vec2 offset, Color4B color)
{
    // The offset has y up and the grid y down: {2, -3} at scale 2 becomes {4, 6}, six pixels
    // lower.
    m_shadow = {static_cast<int>(std::lround(offset.x * m_scale)), static_cast<int>(std::lround(-offset.y * m_scale))};
    m_shadowColor = color;
}

Picture TextPainter::paint(std::span<const PlacedGlyph> glyphs, Color4B textColor) const
{
    std::vector<Layer> layers;
    if (m_shadow) {
        // Outline and letters share one shadow layer, so at half opacity their overlap stays at
        // 0.5 rather than building up to 0.75.
        Layer shadow{{}, m_shadowColor};
        for (const PlacedGlyph& glyph : glyphs) {
            if (m_outline)
                shadow.stamps.push_back(stamp(*m_outline, glyph, m_scale, m_labelHeight, *m_shadow));
            shadow.stamps.push_back(stamp(*m_fill, glyph, m_scale, m_labelHeight, *m_shadow));
        }
        layers.push_back(std::move(shadow));
    }
    if (m_outline) {
        Layer outline{{}, m_outlineColor};
        for (const PlacedGlyph& glyph : glyphs)
            outline.stamps.push_back(stamp(*m_outline, glyph, m_scale, m_labelHeight, {}));
        layers.push_back(std::move(outline));
    }
    Layer fill{{}, textColor};
    for (const PlacedGlyph& glyph : glyphs)
        fill.stamps.push_back(stamp(*m_fill, glyph, m_scale, m_labelHeight, {}));
    layers.push_back(std::move(fill));
    return compose(layers);
}

} // namespace engine
