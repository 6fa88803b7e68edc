// The cost of a board frame: a backdrop and 162 cells (a nine by nine board of tiles with a piece on each) at
// 540x960, drawn offscreen. The floor is the least that GL ES 2 needs for the picture: two draw calls from arrays
// built beforehand. The engine draws the same picture from a scene of sprites.

#include "engine/core/ReleasePool.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/GraphicsContext.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kColumns = 9;
constexpr int kRows = 9;
constexpr int kLayers = 2;
/// Cells are drawn at 180 pixels on the sheet and shown at a third of that.
constexpr int kCellTexels = 180;
constexpr float kCellScale = 1.f / 3;
constexpr float kCell = kCellTexels * kCellScale;
constexpr int kSheetCells = 5;
constexpr int kSheetSize = 1024;
constexpr int kWarmUpFrames = 30;
/// The machine is shared, so the two loops take turns, in rounds, and each figure is the median round.
constexpr int kRounds = 15;
constexpr int kFramesPerRound = 40;

engine::Texture* makeTexture(int width, int height, bool mipmaps)
{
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

engine::Vec2 cellCentre(int column, int row)
{
    const float left = (kWidth - kColumns * kCell) / 2, bottom = (kHeight - kRows * kCell) / 2;
    return {left + (column + 0.5f) * kCell, bottom + (row + 0.5f) * kCell};
}

/// The sheet rectangle of a cell's picture, in texels.
engine::Rect cellRect(int index)
{
    const int cell = index % (kSheetCells * kSheetCells);
    const int row = cell / kSheetCells;
    return {float(cell % kSheetCells * kCellTexels), float(row * kCellTexels), float(kCellTexels), float(kCellTexels)};
}

/// Milliseconds a frame of each loop, over frames that each end when GL has finished them.
std::pair<double, double> timeFrames(const std::function<void()>& first, const std::function<void()>& second)
{
    for (int i = 0; i < kWarmUpFrames; ++i)
        first(), glFinish(), second(), glFinish();
    const auto round = [](const std::function<void()>& frame) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFramesPerRound; ++i)
            frame(), glFinish();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        return elapsed.count() / kFramesPerRound;
    };
    std::vector<double> firsts, seconds;
    for (int i = 0; i < kRounds; ++i) {
        firsts.push_back(round(first));
        seconds.push_back(round(second));
    }
    const auto median = [](std::vector<double>& rounds) {
        std::nth_element(rounds.begin(), rounds.begin() + kRounds / 2, rounds.end());
        return rounds[kRounds / 2];
    };
    return {median(firsts), median(seconds)};
}

/// A quad as the renderer takes it: lower left, lower right, upper left, upper right; `uv` in 0..1, v down.
void addQuad(std::vector<engine::Vertex>& vertices, std::vector<std::uint16_t>& indices, engine::Rect place,
             engine::Rect uv)
{
    const auto base = static_cast<std::uint16_t>(vertices.size());
    const engine::Color4B white{255, 255, 255, 255};
    vertices.push_back({{place.minX(), place.minY()}, {uv.minX(), uv.maxY()}, white});
    vertices.push_back({{place.maxX(), place.minY()}, {uv.maxX(), uv.maxY()}, white});
    vertices.push_back({{place.minX(), place.maxY()}, {uv.minX(), uv.minY()}, white});
    vertices.push_back({{place.maxX(), place.maxY()}, {uv.maxX(), uv.minY()}, white});
    for (const int corner : {0, 1, 2, 2, 1, 3})
        indices.push_back(static_cast<std::uint16_t>(base + corner));
}

/// The bare GL loop: the renderer's shader and blending, and the quads' vertices built once.
class FloorLoop
{
public:
    FloorLoop(engine::Texture* backdrop, engine::Texture* sheet)
        : m_backdrop(backdrop->glName()), m_sheet(sheet->glName())
    {
        addQuad(m_backdropQuad, m_backdropIndices, {0, 0, kWidth, kHeight}, {0, 0, 1, 1});
        for (int layer = 0; layer < kLayers; ++layer)
            for (int row = 0; row < kRows; ++row)
                for (int column = 0; column < kColumns; ++column) {
                    const engine::Vec2 centre = cellCentre(column, row);
                    const engine::Rect texels = cellRect(layer * kColumns * kRows + row * kColumns + column);
                    addQuad(m_cells, m_cellIndices, {centre.x - kCell / 2, centre.y - kCell / 2, kCell, kCell},
                            {texels.minX() / kSheetSize, texels.minY() / kSheetSize, texels.size.width / kSheetSize,
                             texels.size.height / kSheetSize});
                }
        // An empty frame through a renderer leaves its program set up, with the projection for the window.
        m_shader.beginFrame();
        m_shader.endFrame();
        glGetIntegerv(GL_CURRENT_PROGRAM, &m_program);
    }

    void frame() const
    {
        glUseProgram(static_cast<GLuint>(m_program));
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (GLuint attribute = 0; attribute < 3; ++attribute)
            glEnableVertexAttribArray(attribute);
        draw(m_backdrop, m_backdropQuad, m_backdropIndices);
        draw(m_sheet, m_cells, m_cellIndices);
    }

private:
    static void draw(GLuint texture, const std::vector<engine::Vertex>& vertices,
                     const std::vector<std::uint16_t>& indices)
    {
        const auto* base = reinterpret_cast<const std::uint8_t*>(vertices.data());
        glBindTexture(GL_TEXTURE_2D, texture);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex),
                              base + offsetof(engine::Vertex, position));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vertex), base + offsetof(engine::Vertex, uv));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(engine::Vertex),
                              base + offsetof(engine::Vertex, color));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
    }

    engine::GlRenderer m_shader;
    GLuint m_backdrop;
    GLuint m_sheet;
    GLint m_program = 0;
    std::vector<engine::Vertex> m_backdropQuad, m_cells;
    std::vector<std::uint16_t> m_backdropIndices, m_cellIndices;
};

/// The same picture through the engine: a scene of a backdrop sprite and the cells' sprites from one sheet.
engine::Scene* makeBoardScene(engine::Texture* backdrop, engine::Texture* sheet)
{
    std::string frames;
    for (int i = 0; i < kSheetCells * kSheetCells; ++i) {
        const engine::Rect r = cellRect(i);
        frames += (i ? ",\"" : "\"") + std::to_string(i) + ".png\": {\"rect\": [" + std::to_string(int(r.minX())) +
                  ", " + std::to_string(int(r.minY())) + ", 180, 180]}";
    }
    engine::SpriteFrameCache::instance().addSpriteFramesWithData(
        "cells.plist",
        R"({"format": "sheet", "texture": "cells.png", "size": [1024, 1024], "mipmap": true, "frames": {)" + frames +
            "}}",
        sheet);

    engine::Scene* scene = engine::Scene::create();
    auto* backdropSprite = engine::Sprite::createWithTexture(backdrop);
    backdropSprite->setPosition(kWidth / 2.f, kHeight / 2.f);
    scene->addChild(backdropSprite);
    for (int layer = 0; layer < kLayers; ++layer)
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const int index = (layer * kColumns * kRows + row * kColumns + column) % (kSheetCells * kSheetCells);
                auto* cell = engine::Sprite::createWithSpriteFrameName(std::to_string(index) + ".png");
                cell->setScale(kCellScale);
                cell->setPosition(cellCentre(column, row));
                scene->addChild(cell);
            }
    return scene;
}

} // namespace

int main()
{
    const auto context = engine::GraphicsContext::createOffscreen(kWidth, kHeight);
    if (!context) {
        std::fprintf(stderr, "bench: no offscreen GL ES 2 context\n");
        return 1;
    }
    engine::Director& director = engine::Director::instance();
    director.setFrameSize({kWidth, kHeight});
    director.setDesignResolutionSize({kWidth, kHeight}, engine::ResolutionPolicy::ShowAll);

    const engine::Ptr<engine::Texture> backdrop = makeTexture(kWidth, kHeight, false);
    const engine::Ptr<engine::Texture> sheet = makeTexture(kSheetSize, kSheetSize, true);
    const FloorLoop floor(backdrop, sheet);
    engine::GlRenderer renderer;
    director.runWithScene(makeBoardScene(backdrop, sheet));

    const auto [floorMs, engineMs] = timeFrames([&] { floor.frame(); },
                                                [&] {
                                                    director.setRenderer(&renderer);
                                                    director.step(1.f / 60);
                                                    director.setRenderer(nullptr);
                                                });
    std::printf("engine_floor_frame_ms %.3f\n", floorMs);
    std::printf("engine_frame_ms %.3f\n", engineMs);
    std::printf("engine_draw_calls %d\n", renderer.getDrawCalls());
    director.reset();
    return 0;
}
