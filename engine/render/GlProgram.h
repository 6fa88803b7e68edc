#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

/// The one shader program the renderer draws with: textured, tinted, premultiplied vertices, with an optional
/// alpha test for clip masks.
class GlProgram
{
public:
    GlProgram();
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes the program current for a target of `width` by `height` pixels placed by `worldToPixels`.
    void use(const Transform& worldToPixels, int width, int height, float alphaThreshold);
    void setAlphaThreshold(float threshold);
    /// One draw call of indexed triangles with the texture bound to unit 0.
    void draw(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices);

private:
    unsigned m_program = 0;
    int m_projection = -1;
    int m_threshold = -1;
    int m_sampler = -1;
};

} // namespace engine
