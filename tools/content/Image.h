#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace content {

/// Pixels in rows from the top, four bytes each: red, green, blue and straight (not premultiplied) alpha.
struct Image
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    Image() = default;
    Image(int width, int height) : width(width), height(height), pixels(size_t(width) * size_t(height) * 4) {}

    uint8_t* at(int x, int y) { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    const uint8_t* at(int x, int y) const { return &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4]; }
    uint8_t alpha(int x, int y) const { return at(x, y)[3]; }
};

/// Reads a PNG file. Throws SourceError when it is no picture.
Image readPng(const std::filesystem::path& file);

/// Writes a PNG file. Throws std::runtime_error when it cannot.
void writePng(const Image& image, const std::filesystem::path& file);

/// The picture at half its width and height, each pixel the mean of the four it covers weighted by their alpha, so
/// that the colour of a transparent pixel never shows. Throws std::invalid_argument when a side is odd, as the half
/// could not stand for the whole at exactly twice its size.
Image halve(const Image& image);

/// Writes an opaque picture as a JPEG file, for the large backgrounds. Throws std::runtime_error when it cannot.
void writeJpeg(const Image& image, const std::filesystem::path& file);

/// The size an SVG file gives itself (its width and height), in points.
struct SvgSize
{
    double width = 0;
    double height = 0;
};
SvgSize svgSize(const std::filesystem::path& file);

/// Renders an SVG file so that its whole canvas fills `width` by `height` pixels. Throws SourceError, with the line
/// where the renderer names one, on a malformed file.
Image renderSvg(const std::filesystem::path& file, int width, int height);

} // namespace content
