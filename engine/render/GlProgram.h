#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <vector>

namespace engine {

/// A shader program the renderer draws with: textured, tinted, premultiplied vertices. The alpha-testing kind serves
/// clip masks alone: a shader that may discard a fragment costs the rasteriser more on every pixel it draws, so
/// everything else goes through the plain kind.
class GlProgram
{
public:
    enum class Kind
    {
        Plain,
        AlphaTest,
    };

    explicit GlProgram(Kind kind);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    /// Makes the program current for a target of `width` by `height` pixels placed by `worldToPixels`.
    void use(const Transform& worldToPixels, int width, int height, float alphaThreshold);
    /// Texels of alpha at most `threshold` are left out; for the alpha-testing kind.
    void setAlphaThreshold(float threshold);
    /// One draw call of indexed triangles through the program in use, with the texture bound to unit 0.
    static void draw(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices);

private:
    unsigned m_program = 0;
    int m_projection = -1;
    int m_threshold = -1;
    int m_sampler = -1;
};

} // namespace engine
