/*
 * Draws a fixed board picture with two GL draw calls. The constructor does the costly work once:
 * it generates the textures, lays out the quads in pixels, converts them to design units and takes
 * over the program that an empty renderer frame leaves current. After that, frame() only sets
 * state and submits the stored arrays, so the constructor and every frame need the same graphics
 * context to be current.
 */
#include "bench/support/FloorLoop.h"

#include "engine/scene/Director.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace bench {

namespace {

engine::Texture* makeTexture(int width, int height, bool mipmaps)
{
    // The moduli keep each channel within a byte and vary it across the picture; every seventh
    // texel is translucent, so blending has an effect. At width 540, texel 541 gets red 39, green
    // 1 and alpha 255.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const std::size_t texel = i / 4;
        rgba[i] = static_cast<std::uint8_t>(texel % 251);
        rgba[i + 1] = static_cast<std::uint8_t>(texel / width % 241);
        rgba[i + 2] = 128;
        rgba[i + 3] = texel % 7 == 0 ? 160 : 255;
    }
    return engine::Texture::createWithPixels(std::move(rgba), width, height, mipmaps);
}

/// A quad as the renderer takes it: lower left, lower right, upper left, upper right; `uv` in 0..1, v down.
void addQuad(std::vector<engine::Vertex>& vertices, std::vector<std::uint16_t>& indices, engine::Rect place,
             engine::Rect uv)
{
    // Indices are 16-bit and count from the vertices already in the array, so one array can hold
    // at most 65536 vertices; the 162 cells take 648.
    const auto base = static_cast<std::uint16_t>(vertices.size());
    const engine::Color4B white{255, 255, 255, 255};
    vertices.push_back({{place.minX(), place.minY()}, {uv.minX(), uv.maxY()}, white});
    vertices.push_back({{place.maxX(), place.minY()}, {uv.maxX(), uv.maxY()}, white});
    vertices.push_back({{place.minX(), place.maxY()}, {uv.minX(), uv.minY()}, white});
    vertices.push_back({{place.maxX(), place.maxY()}, {uv.maxX(), uv.minY()}, white});
    // Two triangles with the same winding that share the diagonal; the second quad in an array
    // gets 4, 5, 6, 6, 5, 7.
    for (const int corner : {0, 1, 2, 2, 1, 3})
        indices.push_back(static_cast<std::uint16_t>(base + corner));
}

void draw(GLuint texture, const std::vector<engine::Vertex>& vertices, const std::vector<std::uint16_t>& indices)
{
    // The attribute pointers are addresses in client memory, which GL reads as such only while no
    // buffer object is bound; the vectors must stay alive until the draw call returns.
    const auto* base = reinterpret_cast<const std::uint8_t*>(vertices.data());
    glBindTexture(GL_TEXTURE_2D, texture);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), base + offsetof(engine::Vertex, position));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), base + offsetof(engine::Vertex, uv));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex),
                          base + offsetof(engine::Vertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

} // namespace

FloorLoop::FloorLoop()
    : m_backdropTexture(makeTexture(kWidth, kHeight, false)), m_sheetTexture(makeTexture(kSheetSize, kSheetSize, true)),
      m_backdrop(m_backdropTexture->glName()), m_sheet(m_sheetTexture->glName())
{
    addQuad(m_backdropQuad, m_backdropIndices, {0, 0, kWidth, kHeight}, {0, 0, 1, 1});
    for (int layer = 0; layer < kLayers; ++layer)
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const engine::Vec2 centre = cellCentre(column, row);
                // The index runs on through both layers and wraps over the sheet's 25 pictures, so
                // the upper layer shows other pictures than the lower: at column 0, row 0 they are
                // 0 and 81 % 25 = 6. With the layer as the outer loop, the upper quads come later
                // in the array and blend over the lower ones.
                const engine::Rect texels = cellRect(layer * kColumns * kRows + row * kColumns + column);
                addQuad(m_cells, m_cellIndices, {centre.x - kCell / 2, centre.y - kCell / 2, kCell, kCell},
                        {texels.minX() / kSheetSize, texels.minY() / kSheetSize, texels.size.width / kSheetSize,
                         texels.size.height / kSheetSize});
            }
    // The quads are placed in pixels; the renderer's projection takes design units, whatever the design size.
    const engine::Transform toDesign = engine::Director::instance().designToPixels().inverse();
    for (std::vector<engine::Vertex>* vertices : {&m_backdropQuad, &m_cells})
        for (engine::Vertex& vertex : *vertices)
            vertex.position = toDesign.apply(vertex.position);
    // An empty frame through a renderer leaves its program set up, with the projection for the window.
    m_shader.beginFrame();
    m_shader.endFrame();
    glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
}

void FloorLoop::frame() const
{
    // Another renderer may have drawn in between: the state the floor relies on is set again, as cheaply as GL allows.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, kWidth, kHeight);
    // Must come before the clear, which a scissor rectangle would otherwise limit.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_BLEND);
    // Source colour is added unscaled, as for premultiplied alpha; a texel with alpha 160 keeps
    // 95/255 of what lies beneath.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glUseProgram(static_cast<GLuint>(m_program));
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);
    draw(m_backdrop, m_backdropQuad, m_backdropIndices);
    draw(m_sheet, m_cells, m_cellIndices);
}

engine::Vec2 FloorLoop::cellCentre(int column, int row)
{
    // The board is centred: 9 cells of 60 pixels fill the width, leaving 0 at the left and 210
    // below, so cell 0, 0 has its middle at 30, 240.
    const float left = (kWidth - kColumns * kCell) / 2, bottom = (kHeight - kRows * kCell) / 2;
    return {left + (float(column) + 0.5f) * kCell, bottom + (float(row) + 0.5f) * kCell};
}

engine::Rect FloorLoop::cellRect(int index)
{
    // Index 81 wraps to 6, which is column 1, row 1 of the sheet, at texel 180, 180.
    const int cell = index % (kSheetCells * kSheetCells);
    const int row = cell / kSheetCells;
    return {float(cell % kSheetCells * kCellTexels), float(row * kCellTexels), float(kCellTexels), float(kCellTexels)};
}

} // namespace bench
