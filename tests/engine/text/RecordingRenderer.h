/*
 * Takes the place of a real renderer in tests: quads are kept in the order they were drawn, while
 * triangles and scissors leave no trace.
 */
#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace test {

/// Keeps the quads it is asked to draw, with their textures.
class RecordingRenderer : public engine::Renderer
{
public:
    struct Quad
    {
        const engine::Texture* texture;
        engine::Vertex corners[4];

        engine::Rect box() const
        {
            // Corners 0 and 3 are opposite ones, so the box only fits a quad that is not turned.
            return {corners[0].position,
                    {corners[3].position.x - corners[0].position.x, corners[3].position.y - corners[0].position.y}};
        }
    };

    void drawQuads(const engine::Texture* texture, std::span<const engine::Vertex> vertices, engine::BlendMode) override
    {
        // A tail of fewer than four vertices is dropped: seven give one quad.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4)
            quads.push_back({texture, {vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]}});
    }
    void drawTriangles(const engine::Texture*, std::span<const engine::Vertex>, std::span<const std::uint16_t>,
                       engine::BlendMode) override
    {}
    void pushScissor(const engine::Rect&) override {}
    void popScissor() override {}

    std::vector<Quad> quads;
};

} // namespace test
