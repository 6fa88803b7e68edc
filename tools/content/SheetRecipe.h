#pragma once

#include "tools/content/SheetPacker.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

/// What a sheet folder asks for: every SVG or PNG file in it, plus what its optional `sheet.json` adds or changes.
struct SheetRecipe
{
    double scale = 1;
    bool mipmap = false;
    PackOptions pack;
    std::vector<Picture> pictures;
    std::vector<std::filesystem::path> sources; // every file read, for the build's dependencies
};

/// Reads a sheet folder and renders its pictures. Throws SourceError on a bad recipe or picture.
SheetRecipe readSheetRecipe(const std::filesystem::path& folder);

/// Where a frame of a sheet is drawn from, and at what size in points.
struct FrameSource
{
    std::filesystem::path file;
    double width = 0;
    double height = 0;
};

/// Every frame a sheet folder makes, by name, read as readSheetRecipe reads it but without drawing anything.
std::map<std::string, FrameSource> readSheetSources(const std::filesystem::path& folder);

} // namespace content
