#include "engine/text/Label.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TrueTypeFont.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {
namespace {

// Beyond these the window scale is not a resolution anyone draws text at.
constexpr float kSmallestRasterScale = 0.1f;
constexpr float kLargestRasterScale = 8.f;
// Textures larger than this do not upload everywhere; a longer text is rasterized a little coarser.
constexpr int kLargestTexture = 4096;
// Rows of the letter atlas are no wider than this.
constexpr int kAtlasWidth = 1024;
constexpr float kScaleTolerance = 1e-4f;

/// A glyph's coverage placed on the label's pixel grid: x right and y down from the label's upper left corner.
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

/// Straight-alpha RGBA, top row first, with its upper left corner on the label's pixel grid.
struct Picture
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

Picture compose(const std::vector<Layer>& layers)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    bool any = false;
    for (const Layer& layer : layers)
        for (const Stamp& stamp : layer.stamps) {
            if (stamp.image->empty())
                continue;
            const int r = stamp.x + stamp.image->width, b = stamp.y + stamp.image->height;
            left = any ? std::min(left, stamp.x) : stamp.x, top = any ? std::min(top, stamp.y) : stamp.y;
            right = any ? std::max(right, r) : r, bottom = any ? std::max(bottom, b) : b;
            any = true;
        }
    Picture picture;
    if (!any)
        return picture;
    picture = {left, top, right - left, bottom - top, {}};
    const std::size_t texels = static_cast<std::size_t>(picture.width) * picture.height;
    std::vector<float> premultiplied(texels * 4, 0.f);
    std::vector<std::uint8_t> coverage(texels);
    for (const Layer& layer : layers) {
        std::fill(coverage.begin(), coverage.end(), 0);
        for (const Stamp& stamp : layer.stamps)
            for (int y = 0; y < stamp.image->height; ++y)
                for (int x = 0; x < stamp.image->width; ++x) {
                    auto& target =
                        coverage[static_cast<std::size_t>(stamp.y - top + y) * picture.width + (stamp.x - left + x)];
                    target = std::max(target, stamp.image->alpha[static_cast<std::size_t>(y) * stamp.image->width + x]);
                }
        const Color4F color(layer.color);
        for (std::size_t i = 0; i < texels; ++i) {
            const float alpha = color.a * coverage[i] / 255.f;
            if (alpha <= 0)
                continue;
            float* texel = &premultiplied[i * 4];
            const float keep = 1 - alpha;
            texel[0] = color.r * alpha + texel[0] * keep;
            texel[1] = color.g * alpha + texel[1] * keep;
            texel[2] = color.b * alpha + texel[2] * keep;
            texel[3] = alpha + texel[3] * keep;
        }
    }
    picture.rgba.resize(texels * 4);
    for (std::size_t i = 0; i < texels; ++i) {
        const float* texel = &premultiplied[i * 4];
        const float alpha = texel[3];
        for (int channel = 0; channel < 3; ++channel)
            picture.rgba[i * 4 + channel] =
                alpha > 0 ? static_cast<std::uint8_t>(std::lround(std::clamp(texel[channel] / alpha, 0.f, 1.f) * 255))
                          : 0;
        picture.rgba[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.f, 1.f) * 255));
    }
    return picture;
}

float windowScale()
{
    return std::clamp(Director::instance().getScaleX(), kSmallestRasterScale, kLargestRasterScale);
}

Color4B premultipliedTint(Color3B rgb, std::uint8_t alpha)
{
    const auto times = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    return {times(rgb.r), times(rgb.g), times(rgb.b), alpha};
}

Color3B multiply(Color3B a, Color3B b)
{
    const auto times = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * y / 255); };
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)};
}

/// The layers of a TrueType text at one raster scale: shadow, outline, letters.
class TextPainter
{
public:
    TextPainter(const FaceChain& faces, float fontSize, float scale, float labelHeight)
        : m_scale(scale), m_labelHeight(labelHeight), m_fill(TrueTypeFont::get(faces, fontSize * scale))
    {}
    void setOutline(const FaceChain& faces, float fontSize, float width, Color4B color)
    {
        const int pixels = std::max(1, static_cast<int>(std::lround(width * m_scale)));
        m_outline = TrueTypeFont::get(faces, fontSize * m_scale, pixels);
        m_outlineColor = color;
    }
    void setShadow(Vec2 offset, Color4B color)
    {
        m_shadow = {static_cast<int>(std::lround(offset.x * m_scale)),
                    static_cast<int>(std::lround(-offset.y * m_scale))};
        m_shadowColor = color;
    }
    bool ready() const { return m_fill != nullptr; }

    Picture paint(std::span<const PlacedGlyph> glyphs, Color4B textColor) const
    {
        std::vector<Layer> layers;
        if (m_shadow) {
            Layer shadow{{}, m_shadowColor};
            for (const PlacedGlyph& glyph : glyphs) {
                if (m_outline)
                    shadow.stamps.push_back(stamp(*m_outline, glyph, m_shadow->first, m_shadow->second));
                shadow.stamps.push_back(stamp(*m_fill, glyph, m_shadow->first, m_shadow->second));
            }
            layers.push_back(std::move(shadow));
        }
        if (m_outline) {
            Layer outline{{}, m_outlineColor};
            for (const PlacedGlyph& glyph : glyphs)
                outline.stamps.push_back(stamp(*m_outline, glyph));
            layers.push_back(std::move(outline));
        }
        Layer fill{{}, textColor};
        for (const PlacedGlyph& glyph : glyphs)
            fill.stamps.push_back(stamp(*m_fill, glyph));
        layers.push_back(std::move(fill));
        return compose(layers);
    }

private:
    Stamp stamp(TrueTypeFont& font, const PlacedGlyph& glyph, int dx = 0, int dy = 0) const
    {
        const GlyphImage& image = font.image(glyph.character);
        const int penX = static_cast<int>(std::lround(glyph.pen.x * m_scale));
        const int baselineY = static_cast<int>(std::lround((m_labelHeight - glyph.pen.y) * m_scale));
        return {&image, penX + image.left + dx, baselineY - image.top + dy};
    }

    float m_scale;
    float m_labelHeight;
    std::shared_ptr<TrueTypeFont> m_fill;
    std::shared_ptr<TrueTypeFont> m_outline;
    Color4B m_outlineColor;
    std::optional<std::pair<int, int>> m_shadow;
    Color4B m_shadowColor;
};

} // namespace

void Label::rasterizeIfNeeded()
{
    if (isBitmapFont())
        return;
    const float scale = windowScale();
    if (!m_rasterDirty && std::abs(scale - m_rasterScale) < kScaleTolerance)
        return;
    m_rasterDirty = false;
    m_rasterScale = scale;
    if (m_lettersInUse)
        rasterizeLetters(scale);
    else
        rasterizeWhole(scale);
}

void Label::rasterizeWhole(float scale)
{
    m_texture = nullptr;
    m_textureBox = {};
    for (float attempt = scale;;) {
        TextPainter painter(m_drawFaces, m_fontSize, attempt, getContentSize().height);
        if (!painter.ready())
            return;
        if (m_outlineWidth > 0)
            painter.setOutline(m_drawFaces, m_fontSize, m_outlineWidth, m_outlineColor);
        if (m_shadow)
            painter.setShadow(m_shadowOffset, m_shadowColor);
        Picture picture = painter.paint(m_layout.glyphs, m_textColor);
        if (picture.width == 0)
            return;
        const int longest = std::max(picture.width, picture.height);
        if (longest > kLargestTexture) {
            attempt *= static_cast<float>(kLargestTexture) / longest;
            continue;
        }
        m_texture = Texture::createWithPixels(std::move(picture.rgba), picture.width, picture.height);
        const float height = getContentSize().height;
        m_textureBox = {picture.left / attempt, height - (picture.top + picture.height) / attempt,
                        picture.width / attempt, picture.height / attempt};
        return;
    }
}

void Label::rasterizeLetters(float scale)
{
    TextPainter painter(m_drawFaces, m_fontSize, scale, getContentSize().height);
    if (!painter.ready())
        return;
    if (m_outlineWidth > 0)
        painter.setOutline(m_drawFaces, m_fontSize, m_outlineWidth, m_outlineColor);
    if (m_shadow)
        painter.setShadow(m_shadowOffset, m_shadowColor);

    // Each letter is painted alone, with its own outline and shadow, and the pictures are packed in rows.
    struct Cell
    {
        const PlacedGlyph* glyph;
        Picture picture;
        int x = 0;
        int y = 0;
    };
    std::vector<Cell> cells;
    int x = 0, y = 0, rowHeight = 0, width = 1;
    for (const PlacedGlyph& glyph : m_layout.glyphs) {
        if (!m_letters[glyph.index])
            continue;
        Cell cell{&glyph, painter.paint(std::span(&glyph, 1), m_textColor)};
        if (cell.picture.width == 0)
            continue;
        if (x > 0 && x + cell.picture.width > kAtlasWidth)
            x = 0, y += rowHeight + 1, rowHeight = 0;
        cell.x = x, cell.y = y;
        x += cell.picture.width + 1;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, cell.picture.height);
        cells.push_back(std::move(cell));
    }
    const int height = std::max(1, y + rowHeight);
    std::vector<std::uint8_t> atlas(static_cast<std::size_t>(width) * height * 4, 0);
    for (const Cell& cell : cells)
        for (int row = 0; row < cell.picture.height; ++row)
            std::copy_n(cell.picture.rgba.begin() + static_cast<std::ptrdiff_t>(row) * cell.picture.width * 4,
                        cell.picture.width * 4,
                        atlas.begin() + (static_cast<std::ptrdiff_t>(cell.y + row) * width + cell.x) * 4);
    m_texture = Texture::createWithPixels(std::move(atlas), width, height);
    m_textureBox = {};

    const float labelHeight = getContentSize().height;
    for (const Cell& cell : cells) {
        const Rect box = letterBox(*cell.glyph);
        const Size trimmed{cell.picture.width / scale, cell.picture.height / scale};
        const float left = cell.picture.left / scale - box.minX();
        const float bottom = labelHeight - (cell.picture.top + cell.picture.height) / scale - box.minY();
        const Vec2 offset{left - (box.size.width - trimmed.width) / 2, bottom - (box.size.height - trimmed.height) / 2};
        const Rect texels(static_cast<float>(cell.x), static_cast<float>(cell.y),
                          static_cast<float>(cell.picture.width), static_cast<float>(cell.picture.height));
        Sprite& letter = *m_letters[cell.glyph->index];
        const Size size = letter.getContentSize();
        letter.setSpriteFrame(SpriteFrame::create(m_texture, texels, false, offset, box.size, scale));
        letter.setContentSize(size);
    }
}

void Label::draw(Renderer& renderer, const Transform& transform)
{
    rasterizeIfNeeded();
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
    const Color4B color = premultipliedTint(getDisplayedColor(), getDisplayedOpacity());
    const Rect& box = m_textureBox;
    const Vertex vertices[4] = {
        {transform.apply({box.minX(), box.minY()}), {0, 1}, color},
        {transform.apply({box.maxX(), box.minY()}), {1, 1}, color},
        {transform.apply({box.minX(), box.maxY()}), {0, 0}, color},
        {transform.apply({box.maxX(), box.maxY()}), {1, 0}, color},
    };
    renderer.drawQuads(m_texture.get(), vertices, BlendMode::Normal);
}

void Label::drawBitmapGlyphs(Renderer& renderer, const Transform& transform)
{
    Texture* texture = m_bitmapFont->getTexture();
    const Size texels = texture->getContentSize();
    const std::uint8_t alpha = static_cast<std::uint8_t>(getDisplayedOpacity() * m_textColor.a / 255);
    const Color4B color = premultipliedTint(multiply(getDisplayedColor(), m_textColor.rgb()), alpha);
    const float scale = m_bitmapFont->getScale();
    std::vector<Vertex> vertices;
    vertices.reserve(m_layout.glyphs.size() * 4);
    for (const PlacedGlyph& placed : m_layout.glyphs) {
        const BitmapFont::Glyph* glyph = m_bitmapFont->glyph(placed.character);
        if (!glyph || glyph->rect.size.width <= 0 || glyph->rect.size.height <= 0)
            continue;
        const Rect& rect = glyph->rect;
        const Vec2 lowerLeft = placed.pen + glyph->offset;
        const Vec2 upperRight = lowerLeft + Vec2(rect.size.width, rect.size.height) / scale;
        const float u0 = rect.minX() / texels.width, u1 = rect.maxX() / texels.width;
        const float v0 = rect.minY() / texels.height, v1 = rect.maxY() / texels.height;
        vertices.push_back({transform.apply(lowerLeft), {u0, v1}, color});
        vertices.push_back({transform.apply({upperRight.x, lowerLeft.y}), {u1, v1}, color});
        vertices.push_back({transform.apply({lowerLeft.x, upperRight.y}), {u0, v0}, color});
        vertices.push_back({transform.apply(upperRight), {u1, v0}, color});
    }
    if (!vertices.empty())
        renderer.drawQuads(texture, vertices, BlendMode::Normal);
}

} // namespace engine
