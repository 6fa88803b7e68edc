#pragma once

#include "engine/core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory: RGBA with straight alpha, top row first.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    /// The pixel at x from the left and y from the top; transparent black outside.
    Color4B pixel(int x, int y) const;
    /// Writes a PNG file by way of a temporary file, a sync and a rename. False, with one log line, on failure.
    bool savePng(const std::string& path) const;
};

} // namespace engine
