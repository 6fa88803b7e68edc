#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <span>

namespace engine {

class Texture;

/// One corner of what is drawn: where, which texel, and its colour with alpha already multiplied in.
struct Vertex
{
    Vec2 position;
    Vec2 uv;
    Color4B color;
};

enum class BlendMode
{
    Normal,   ///< premultiplied alpha over what is there
    Additive, ///< adds light
};

/// Where nodes draw. The scene sends it quads and triangles in world coordinates, and it batches them by texture and
/// blending. With no renderer the scene still runs; nothing is drawn.
class Renderer
{
public:
    virtual ~Renderer() = default;

    /// Around each frame the scene draws; the renderer takes the window and design geometry from the director.
    virtual void beginFrame() {}
    virtual void endFrame() {}

    /// Four vertices a quad: lower left, lower right, upper left, upper right. A null texture draws plain colour.
    virtual void drawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) = 0;
    virtual void drawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices, BlendMode blend) = 0;

    /// Limits drawing to a rectangle in world coordinates, within any limit already set.
    virtual void pushScissor(const Rect& world) = 0;
    virtual void popScissor() = 0;

    /// What is drawn between these two calls goes into the clip mask, not on screen: texels of alpha at most
    /// `alphaThreshold` are left out of it, unless the threshold is 1 or more. After `endClipMask`, drawing is
    /// limited to the mask, or with `inverted` to everything outside it, within any mask already set, until
    /// `popClipMask`.
    virtual void beginClipMask(float alphaThreshold) { (void)alphaThreshold; }
    virtual void endClipMask(bool inverted) { (void)inverted; }
    virtual void popClipMask() {}
};

} // namespace engine
