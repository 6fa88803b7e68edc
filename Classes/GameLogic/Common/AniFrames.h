#pragma once

#include "engine/scene/Layer.h"

#include <string>

/// Cuts a picture into a grid of equal cells and loops them, row by row from the top, as one cell-sized layer.
class AniFrames : public engine::Layer
{
public:
    static AniFrames* create(const std::string& image, int columns, int rows);
    bool init(const std::string& image, int columns, int rows);

    /// Each cell shows for this long.
    static constexpr float kFrameTime = 0.05f;

private:
    using engine::Layer::init;

    std::string m_strImage;
    int m_nColumns = 0;
    int m_nRows = 0;
};
