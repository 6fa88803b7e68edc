#pragma once

#include "tools/content/Image.h"

#include <optional>
#include <string>
#include <vector>

namespace content {

/// One picture to go into a sheet, at the sheet's resolution.
struct Picture
{
    std::string frame; // its frame name
    Image image;
};

/// Where a picture went: its trimmed part, in texture pixels from the upper left, and where that part lay within
/// the original picture (from the lower left, y up).
struct PackedFrame
{
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int offsetX = 0;
    int offsetY = 0;
    int originalWidth = 0;
    int originalHeight = 0;
};

struct PackedSheet
{
    Image texture;
    std::vector<PackedFrame> frames; // by name
};

struct PackOptions
{
    int extrude = 1; // pixels of each picture's edge repeated around it
    int align = 1;   // every picture's cell starts and ends on a multiple of this
    int maxSize = 4096;
    bool trim = true; // cut away transparent edges
    /// The page is cut down to what its pictures use, to multiples of this in each direction; 0 keeps the whole page.
    int cutStep = 0;
    /// Transparent pixels kept around a trimmed picture, its box widened to whole steps of `align` within the
    /// picture: its mipmaps then come out as they would untrimmed, fading edges included. 0 trims to the pixels.
    int trimMargin = 0;
};

/// Packs the pictures into the smallest power-of-two texture that holds them: each is trimmed of its transparent
/// edges (unless `trim` is off), surrounded by copies of its edge pixels (so that filtering and mipmaps see no
/// neighbour's colour) and laid out with stb_rect_pack. Returns nothing when they do not fit a page of `maxSize`.
/// With a `cutStep` the page is cut down to the pictures' cells, to multiples of the step (even sides, so that a
/// half-size copy stands for it at exactly twice its size; whole blocks of a mipmap level, so that the level holds
/// what it would on the whole page): the pictures lie where they would on the whole page, which only held memory.
std::optional<PackedSheet> packSheet(const std::vector<Picture>& pictures, const PackOptions& options);

/// The sheet as docs/formats.md describes it, naming `textureFile`.
std::string sheetText(const PackedSheet& sheet, const std::string& textureFile, double scale, bool mipmap);

/// A JSON string literal.
std::string quoted(const std::string& text);

} // namespace content
