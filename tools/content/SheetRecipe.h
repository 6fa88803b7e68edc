#pragma once

#include "tools/content/SheetPacker.h"

#include <filesystem>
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

} // namespace content
