#pragma once

#include "engine/core/Geometry.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// One frame of a sheet as the file gives it: pixels, rectangle as stored, offset of the lower left corner, y up.
struct SheetFrame
{
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size size;
};

/// A sprite sheet file read and checked, before any texture is loaded.
struct Sheet
{
    std::string texture;
    Size size;
    float scale = 1;
    bool mipmap = false;
    std::map<std::string, SheetFrame> frames;
};

/// Reads the JSON of a sheet. Nothing, with one log line naming `file`, when it is not a valid sheet.
std::optional<Sheet> readSheet(std::string_view json, const std::string& file);

} // namespace engine
