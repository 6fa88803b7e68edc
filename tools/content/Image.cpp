/*
 * Moves pictures between files or Cairo surfaces and the straight RGBA bytes of `Image`. An SVG
 * file is opened by `openSvg`, drawn on a Cairo surface and copied out by `imageOf`, which also
 * undoes Cairo's premultiplied alpha. Input that cannot be read is reported as a `SourceError`, a
 * failed write as a `std::runtime_error`. The two stb implementation macros place the library's
 * functions in this source file, so no other one in the same program may define them.
 */
#include "tools/content/Image.h"

#include "tools/content/CairoImage.h"
#include "tools/content/SourceError.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <memory>
#include <regex>
#include <stdexcept>
#include <string>

namespace content {

namespace {

constexpr int kChannels = 4;
constexpr double kDotsPerInch = 96;

// librsvg handles are reference-counted GObjects, so they are released with `g_object_unref` and
// not with `delete`.
struct HandleDeleter
{
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// The renderer's messages carry the line as ":12:5:" or "line 12"; without one, the fault is laid on line 1.
[[noreturn]] void failSvg(const std::filesystem::path& file, GError* error)
{
    // The text belongs to the error, so it is copied before the error is freed.
    const std::string message = error ? error->message : "cannot be rendered";
    if (error)
        g_error_free(error);
    std::smatch found;
    static const std::regex withLine(R"(:(\d+):\d+:|line (\d+))");
    int line = 1;
    if (std::regex_search(message, found, withLine))
        line = std::stoi(found[1].matched ? found[1].str() : found[2].str());
    throw SourceError(file.string(), line, "not a picture we can render: " + message);
}

Handle openSvg(const std::filesystem::path& file)
{
    GError* error = nullptr;
    Handle handle(rsvg_handle_new_from_file(file.c_str(), &error));
    if (!handle)
        failSvg(file, error);
    // Has to be set before the size is read or the picture drawn, as it settles how physical
    // lengths become pixels: at 96, one inch is 96 pixels.
    rsvg_handle_set_dpi(handle.get(), kDotsPerInch);
    return handle;
}

// Divides the alpha back out, rounding to the nearest value: 64 at alpha 128 gives (16320 + 64) /
// 128 = 128. Alpha 0 is handled apart to avoid dividing by zero, and the cap holds the result
// within a byte should a value exceed its alpha.
uint8_t unpremultiply(uint8_t value, uint8_t alpha)
{
    return alpha == 0 ? 0 : static_cast<uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
}

} // namespace

// Expects a surface in the ARGB32 format. The pixels are copied, so the caller still owns the
// surface and may destroy it afterwards.
Image imageOf(cairo_surface_t* surface)
{
    // Cairo requires a flush before the pixels are read directly, so that pending drawing is in
    // them.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        // Rows lie `stride` bytes apart, which may be more than four times the width. Each pixel
        // is a 32-bit number in the machine's own byte order with alpha in the top eight bits,
        // hence the shifts in place of byte offsets.
        const auto* row = reinterpret_cast<const uint32_t*>(data + ptrdiff_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<uint8_t>(row[x] >> 24);
            uint8_t* pixel = image.at(x, y);
            pixel[0] = unpremultiply(static_cast<uint8_t>(row[x] >> 16), alpha);
            pixel[1] = unpremultiply(static_cast<uint8_t>(row[x] >> 8), alpha);
            pixel[2] = unpremultiply(static_cast<uint8_t>(row[x]), alpha);
            pixel[3] = alpha;
        }
    }
    return image;
}

Image readPng(const std::filesystem::path& file)
{
    int width = 0, height = 0, channels = 0;
    // The last argument makes stb deliver four channels whatever the file holds, which is what
    // makes the data as long as `image.pixels` in the copy below.
    stbi_uc* data = stbi_load(file.c_str(), &width, &height, &channels, kChannels);
    if (!data)
        throw SourceError(file.string(), 1, std::string("not a PNG picture: ") + stbi_failure_reason());
    Image image(width, height);
    std::copy(data, data + image.pixels.size(), image.pixels.begin());
    stbi_image_free(data);
    return image;
}

void writePng(const Image& image, const std::filesystem::path& file)
{
    if (!stbi_write_png(file.c_str(), image.width, image.height, kChannels, image.pixels.data(),
                        image.width * kChannels))
        throw std::runtime_error("cannot write " + file.string());
}

Image halve(const Image& image)
{
    if (image.width % 2 != 0 || image.height % 2 != 0)
        throw std::invalid_argument("a picture of " + std::to_string(image.width) + " x " +
                                    std::to_string(image.height) + " pixels has no half: its sides must be even");
    Image half(image.width / 2, image.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x) {
            unsigned alpha = 0, colour[3] = {0, 0, 0};
            for (int corner = 0; corner < 4; ++corner) {
                // Corners 0 to 3 are top left, top right, bottom left and bottom right of the 2 by
                // 2 block.
                const uint8_t* pixel = image.at(2 * x + corner % 2, 2 * y + corner / 2);
                alpha += pixel[3];
                for (int channel = 0; channel < 3; ++channel)
                    colour[channel] += unsigned(pixel[channel]) * pixel[3];
            }
            uint8_t* out = half.at(x, y);
            // Weighting by alpha keeps hidden colours out. One opaque pixel of red 200 beside
            // three transparent ones gives (51000 + 127) / 255 = 200, not a darkened 50, while its
            // alpha becomes (255 + 2) / 4 = 64.
            for (int channel = 0; channel < 3; ++channel)
                out[channel] = alpha == 0 ? 0 : uint8_t((colour[channel] + alpha / 2) / alpha);
            out[3] = uint8_t((alpha + 2) / 4);
        }
    return half;
}

void writeJpeg(const Image& image, const std::filesystem::path& file)
{
    // Opaque pictures only: the alpha channel is dropped.
    constexpr int kQuality = 90;
    if (!stbi_write_jpg(file.c_str(), image.width, image.height, kChannels, image.pixels.data(), kQuality))
        throw std::runtime_error("cannot write " + file.string());
}

SvgSize svgSize(const std::filesystem::path& file)
{
    const Handle handle = openSvg(file);
    SvgSize size;
    // This fails for sizes such as percentages, which have no pixel value of their own.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &size.width, &size.height))
        throw SourceError(file.string(), 1, "the picture needs a width and a height in plain units");
    return size;
}

Image renderSvg(const std::filesystem::path& file, int width, int height)
{
    const Handle handle = openSvg(file);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(surface);
    // The viewport is the whole surface, and librsvg scales the document to fit it, keeping the
    // proportions the file asks for.
    const RsvgRectangle viewport{0, 0, double(width), double(height)};
    GError* error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo, &viewport, &error);
    cairo_destroy(cairo);
    if (!drawn) {
        // `failSvg` throws, so the surface has to be released first. The handle releases itself.
        cairo_surface_destroy(surface);
        failSvg(file, error);
    }
    Image image = imageOf(surface);
    cairo_surface_destroy(surface);
    return image;
}

} // namespace content
