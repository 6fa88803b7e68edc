#pragma once

#include "tools/content/Image.h"

#include <filesystem>
#include <string>

namespace content {

struct BitmapFont
{
    Image texture;
    std::string text; // the .fnt file
};

/// Renders a bitmap font from its recipe (a `.glyphs` file, see docs/formats.md): each character is drawn from a
/// TrueType or OpenType font with a fill and an outline, and the glyphs are packed into one texture, which the font
/// names as `textureFile`. Throws SourceError on a bad recipe.
BitmapFont makeBitmapFont(const std::filesystem::path& recipe, const std::string& textureFile);

} // namespace content
