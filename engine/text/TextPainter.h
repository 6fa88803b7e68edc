#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/FontTable.h"
#include "engine/text/TextLayout.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace engine {

class TrueTypeFont;

/// Straight-alpha RGBA, top row first, with its upper left corner on a label's pixel grid (x right, y down from
/// the label's upper left corner).
struct Picture
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width == 0 || height == 0; }
};

/// Paints laid-out TrueType text at one raster scale: its shadow, then its outline, then the letters.
class TextPainter
{
public:
    /// `labelHeight` in points places the baselines, which the layout gives y up, on the y-down pixel grid.
    TextPainter(const FaceChain& faces, float fontSize, float scale, float labelHeight);
    ~TextPainter();

    void setOutline(float width, Color4B color);
    void setShadow(Vec2 offset, Color4B color);
    /// False when the font did not open; nothing can be painted then.
    bool ready() const { return m_fill != nullptr; }

    Picture paint(std::span<const PlacedGlyph> glyphs, Color4B textColor) const;

private:
    const FaceChain& m_faces;
    float m_fontSize;
    float m_scale;
    float m_labelHeight;
    std::shared_ptr<TrueTypeFont> m_fill;
    std::shared_ptr<TrueTypeFont> m_outline;
    Color4B m_outlineColor;
    std::optional<std::pair<int, int>> m_shadow;
    Color4B m_shadowColor;
};

} // namespace engine
