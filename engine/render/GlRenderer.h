#pragma once

#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// Draws through OpenGL ES 2 in the current graphics context.
///
/// Quads and triangles are gathered and sent in as few calls as possible: one for each run of the same texture and
/// blending. Colours are premultiplied; a vertex with alpha 0 adds its colour as light, so additive and normal
/// pictures of one texture share a call. Draws of an opaque texture at full opacity cover what is behind them
/// whatever the blending: a call made of such draws alone goes with blending off.
class GlRenderer : public Renderer
{
public:
    GlRenderer();
    ~GlRenderer() override;

    void setClearColor(Color4B color) { m_clearColor = color; }

    void beginFrame() override;
    void endFrame() override;
    void drawQuads(const Texture* texture, std::span<const Vertex> vertices, BlendMode blend) override;
    void drawTriangles(const Texture* texture, std::span<const Vertex> vertices, std::span<const std::uint16_t> indices,
                       BlendMode blend) override;
    void pushScissor(const Rect& world) override;
    void popScissor() override;
    void beginClipMask(float alphaThreshold) override;
    void endClipMask(bool inverted) override;
    void popClipMask() override;

    /// Draw calls of the last finished frame.
    int getDrawCalls() const { return m_lastDrawCalls; }
    /// Those of them that went without blending.
    int getUnblendedDrawCalls() const { return m_lastUnblendedDrawCalls; }

    /// Runs `draw` into an offscreen target of `width` by `height` pixels, placed by `worldToPixels`, and reads it
    /// back. Clip masks set around the call do not reach into it.
    Image drawToImage(const Transform& worldToPixels, int width, int height, const std::function<void()>& draw);
    /// Reads back what the default framebuffer holds.
    Image readScreen();

private:
    struct State;
    struct Box;
    struct Batch;
    void flush();
    /// Queues a draw that covers `box`, in pixels.
    void send(const Texture* texture, BlendMode blend, std::span<const Vertex> vertices,
              std::span<const std::uint16_t> indices, const Box& box);
    /// The indices of `quads` quads laid one after another.
    std::span<const std::uint16_t> quadPattern(std::size_t quads);
    void beginTarget(const Transform& worldToPixels, int width, int height);
    /// Binds the program that the alpha threshold in force needs, placed for the target.
    void useProgram();
    void applyScissor();
    /// The target, within the scissor in force, in pixels.
    Box targetBox() const;
    /// Whether a draw covering `pixels` lies wholly beyond one edge of `target`.
    static bool isOffTarget(const Box& pixels, const Box& target);
    /// The waiting draw of that texture that a draw covering `box` may join, or null.
    Batch* findBatch(const Texture* texture, const Box& box, std::size_t vertexCount);
    Box pixelBox(std::span<const Vertex> vertices) const;

    std::unique_ptr<State> m_state;
    Color4B m_clearColor{0, 0, 0, 255};
    int m_drawCalls = 0;
    int m_lastDrawCalls = 0;
    int m_unblendedDrawCalls = 0;
    int m_lastUnblendedDrawCalls = 0;
};

} // namespace engine
