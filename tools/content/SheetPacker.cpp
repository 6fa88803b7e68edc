/*
 * Packs pictures into one texture and writes the sheet's description as JSON. packSheet works out
 * a trimmed box and a cell for each distinct picture, tries pages from the smallest up until
 * stb_rect_pack places every cell, then copies the pixels and records the frames. `trims` runs
 * parallel to the pictures, while `cells` leaves out repeats, so a cell's id leads back to its
 * picture. sheetText needs only the finished sheet.
 */
#include "tools/content/SheetPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

namespace content {

namespace {

// Page sides start here and double; a `maxSize` below it leaves no page to try, and packSheet
// returns nothing.
constexpr int kSmallestPage = 16;

// A box in the picture's own pixels, from the upper left. Both sides must be at least 1, as blit
// clamps to width - 1 and height - 1.
struct Trim
{
    int left = 0;
    int top = 0;
    int width = 1;
    int height = 1;
};

// The smallest box around the pixels that are not wholly transparent; a wholly transparent picture keeps one pixel.
Trim trimOf(const Image& image)
{
    // The box starts inside out, so the first visible pixel sets all four sides and `right` stays
    // -1 when there is none.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (image.alpha(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

// Rounds up, for values from 0 on: with align 4, 13 gives 16 / 4 * 4 = 16 and 12 gives 15 / 4 * 4
// = 12.
int alignUp(int value, int align)
{
    return (value + align - 1) / align * align;
}

// The trimmed box grown by `margin` and out to multiples of `align` in the picture's own pixels, within the picture.
// A picture keeps the place of its pixels against the sheet's 2x2 mipmap steps, since every cell starts on a
// multiple of `align`.
Trim widened(const Trim& trim, const Image& image, int margin, int align)
{
    // With margin 1 and align 4, left 10 and width 11 in a picture 23 wide give left 9 / 4 * 4 = 8
    // and right alignUp(22, 4) = 24, cut to 23. The width of 15 is no multiple of 4; packSheet
    // rounds the cell up later.
    const int left = std::max(0, (trim.left - margin) / align * align);
    const int top = std::max(0, (trim.top - margin) / align * align);
    const int right = std::min(image.width, alignUp(trim.left + trim.width + margin, align));
    const int bottom = std::min(image.height, alignUp(trim.top + trim.height + margin, align));
    return {left, top, right - left, bottom - top};
}

// Page sizes from the smallest area up; of equal areas the squarer first, then the wider.
std::vector<std::pair<int, int>> pageSizes(int maxSize)
{
    std::vector<std::pair<int, int>> sizes;
    for (int width = kSmallestPage; width <= maxSize; width *= 2)
        for (int height = kSmallestPage; height <= maxSize; height *= 2)
            sizes.emplace_back(width, height);
    // Of area 4096 this puts 64x64 first, then 128x32, then 32x128.
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        const long areaA = long(a.first) * a.second, areaB = long(b.first) * b.second;
        if (areaA != areaB)
            return areaA < areaB;
        const int skewA = std::abs(a.first - a.second), skewB = std::abs(b.first - b.second);
        return skewA != skewB ? skewA < skewB : a.first > b.first;
    });
    return sizes;
}

bool packInto(std::vector<stbrp_rect>& cells, int width, int height)
{
    std::vector<stbrp_node> nodes(static_cast<size_t>(width));
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    for (stbrp_rect& cell : cells)
        cell.was_packed = 0;
    return stbrp_pack_rects(&context, cells.data(), static_cast<int>(cells.size())) == 1;
}

// Copies the trimmed picture to (x, y) and fills the rest of its cell with the nearest edge pixel.
void blit(const Image& picture, const Trim& trim, Image& texture, const stbrp_rect& cell, int extrude)
{
    for (int y = 0; y < cell.h; ++y) {
        const int sourceY = trim.top + std::clamp(y - extrude, 0, trim.height - 1);
        for (int x = 0; x < cell.w; ++x) {
            // With extrude 1 and a trimmed width of 5 in a cell 8 wide, x = 0 and 1 read column 0,
            // 2 to 5 read columns 1 to 4, and 6 and 7 repeat column 4.
            const int sourceX = trim.left + std::clamp(x - extrude, 0, trim.width - 1);
            std::copy_n(picture.at(sourceX, sourceY), 4, texture.at(cell.x + x, cell.y + y));
        }
    }
}

} // namespace

std::optional<PackedSheet> packSheet(const std::vector<Picture>& pictures, const PackOptions& options)
{
    std::vector<Trim> trims;
    std::vector<stbrp_rect> cells;
    // A picture given under several frame names (one drawing shown by several screens) is packed once; its other
    // names point at the same pixels.
    std::vector<std::pair<size_t, size_t>> copies; // (picture, the earlier picture it repeats)
    for (size_t index = 0; index < pictures.size(); ++index) {
        const Picture& picture = pictures[index];
        // Finds the first equal picture, which is never a repeat itself, so `copies` points at
        // pictures that get a cell.
        const auto same = std::find_if(pictures.begin(), pictures.begin() + long(index), [&](const Picture& other) {
            return other.image.width == picture.image.width && other.image.height == picture.image.height &&
                   other.image.pixels == picture.image.pixels;
        });
        if (same != pictures.begin() + long(index)) {
            copies.emplace_back(index, size_t(same - pictures.begin()));
            trims.emplace_back();
            continue;
        }
        Trim trim = options.trim ? trimOf(picture.image) : Trim{0, 0, picture.image.width, picture.image.height};
        if (options.trim && options.trimMargin > 0)
            trim = widened(trim, picture.image, options.trimMargin, options.align);
        trims.push_back(trim);
        stbrp_rect cell{};
        cell.id = static_cast<int>(index);
        // The packer is not told of `align`; cell sizes in whole steps keep the cells on it. A
        // width of 13 with extrude 4 and align 4 takes alignUp(21, 4) = 24.
        cell.w = alignUp(trim.width + 2 * options.extrude, options.align);
        cell.h = alignUp(trim.height + 2 * options.extrude, options.align);
        cells.push_back(cell);
    }
    long area = 0;
    for (const stbrp_rect& cell : cells)
        area += long(cell.w) * cell.h;

    for (const auto& [width, height] : pageSizes(options.maxSize)) {
        // A page smaller than the cells' total area cannot hold them, so it is passed over without
        // a packing attempt. The first page that works is the smallest, by the order of pageSizes.
        if (long(width) * height < area || !packInto(cells, width, height))
            continue;
        int usedWidth = width, usedHeight = height;
        if (const int step = options.cutStep; step > 0) {
            usedWidth = usedHeight = 0;
            for (const stbrp_rect& cell : cells) {
                usedWidth = std::max(usedWidth, alignUp(cell.x + cell.w, step));
                usedHeight = std::max(usedHeight, alignUp(cell.y + cell.h, step));
            }
            // The lower bound covers an empty list of pictures: step 2 on the 16x16 page leaves
            // 2x2. min(step, width) keeps the bounds in order when the step exceeds the page, as
            // 64 does on a side of 16.
            usedWidth = std::clamp(usedWidth, std::min(step, width), width);
            usedHeight = std::clamp(usedHeight, std::min(step, height), height);
        }
        PackedSheet sheet{Image(usedWidth, usedHeight), {}};
        for (const stbrp_rect& cell : cells) {
            const Picture& picture = pictures[size_t(cell.id)];
            const Trim& trim = trims[size_t(cell.id)];
            blit(picture.image, trim, sheet.texture, cell, options.extrude);
            // The rect leaves out the repeated edges. The vertical offset is turned to y up:
            // height 32, top 5 and trimmed height 20 leave 7 below.
            sheet.frames.push_back({picture.frame, cell.x + options.extrude, cell.y + options.extrude, trim.width,
                                    trim.height, trim.left, picture.image.height - trim.top - trim.height,
                                    picture.image.width, picture.image.height});
        }
        for (const auto& [copy, original] : copies) {
            const std::string& name = pictures[original].frame;
            const auto packed = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                             [&name](const PackedFrame& frame) { return frame.name == name; });
            // A copy and not a reference, since push_back may move the frames. The search relies
            // on the original's name being among them, which the loop above ensures.
            PackedFrame frame = *packed;
            frame.name = pictures[copy].frame;
            sheet.frames.push_back(frame);
        }
        std::sort(sheet.frames.begin(), sheet.frames.end(),
                  [](const PackedFrame& a, const PackedFrame& b) { return a.name < b.name; });
        return sheet;
    }
    return std::nullopt;
}

// Bytes from 0x80 up pass through unchanged, which keeps UTF-8 text whole; the cast to unsigned
// keeps them from counting as control characters.
std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string sheetText(const PackedSheet& sheet, const std::string& textureFile, double scale, bool mipmap)
{
    std::ostringstream out;
    out << "{\n  \"format\": \"sheet\",\n  \"texture\": " << quoted(textureFile) << ",\n  \"size\": ["
        << sheet.texture.width << ", " << sheet.texture.height << "],\n  \"scale\": " << scale
        << ",\n  \"mipmap\": " << (mipmap ? "true" : "false") << ",\n  \"frames\": {";
    // The comma goes before each frame but the first, so none trails after the last.
    const char* separator = "\n";
    for (const PackedFrame& frame : sheet.frames) {
        out << separator << "    " << quoted(frame.name) << ": { \"rect\": [" << frame.x << ", " << frame.y << ", "
            << frame.width << ", " << frame.height << "], \"offset\": [" << frame.offsetX << ", " << frame.offsetY
            << "], \"size\": [" << frame.originalWidth << ", " << frame.originalHeight << "] }";
        separator = ",\n";
    }
    out << "\n  }\n}\n";
    return out.str();
}

} // namespace content
