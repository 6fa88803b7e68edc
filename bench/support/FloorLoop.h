#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <vector>

namespace bench {

/// The least that GL ES 2 needs for a board frame at 540x960: a backdrop and a nine by nine board of tiles with a
/// piece on each (162 cell quads from one mipmapped sheet), from arrays built beforehand, through the renderer's own
/// shader and blending. What any frame of a level is measured against.
class FloorLoop
{
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr int kColumns = 9;
    static constexpr int kRows = 9;
    static constexpr int kLayers = 2;
    /// Cells are drawn at 180 pixels on the sheet and shown at a third of that.
    static constexpr int kCellTexels = 180;
    static constexpr float kCellScale = 1.f / 3;
    static constexpr float kCell = kCellTexels * kCellScale;
    static constexpr int kSheetCells = 5;
    static constexpr int kSheetSize = 1024;

    /// Makes its two pictures and uploads them in the current graphics context.
    FloorLoop();

    /// One frame: the clear, the backdrop and the cells. The caller ends it (with glFinish, to time it whole).
    void frame() const;

    engine::Texture* getBackdrop() const { return m_backdropTexture.get(); }
    engine::Texture* getSheet() const { return m_sheetTexture.get(); }

    /// Where a cell's middle lies on the 540x960 screen.
    static engine::Vec2 cellCentre(int column, int row);
    /// The sheet rectangle of a cell's picture, in texels.
    static engine::Rect cellRect(int index);

private:
    engine::Ptr<engine::Texture> m_backdropTexture;
    engine::Ptr<engine::Texture> m_sheetTexture;
    engine::GlRenderer m_shader;
    unsigned m_backdrop = 0;
    unsigned m_sheet = 0;
    int m_program = 0;
    std::vector<engine::Vertex> m_backdropQuad, m_cells;
    std::vector<std::uint16_t> m_backdropIndices, m_cellIndices;
};

} // namespace bench
