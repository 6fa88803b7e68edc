/*
 * Reads single pixels from an RGBA buffer and saves the whole buffer as a PNG. Saving encodes into
 * a string in memory through a small custom SDL stream, and the bytes go to the file writer only
 * once encoding has succeeded, so a failed encode never touches the file at the path.
 */
#include "engine/render/Image.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <string>

namespace engine {

Color4B Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    // Widened before multiplying so that large pictures do not overflow int. With width 10, pixel
    // (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

namespace {

/// An SDL stream that appends what is written to a string.
SDL_RWops* writerInto(std::string& bytes)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (!stream)
        return nullptr;
    // Borrowed, not owned: the string must outlive the stream.
    stream->hidden.unknown.data1 = &bytes;
    stream->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    // Ignores the request and reports the end, as the stream can only append.
    stream->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // SDL counts objects here, not bytes.
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

bool Image::savePng(const std::string& path) const
{
    if (empty()) {
        logError("image: nothing to save to %s", path.c_str());
        return false;
    }
    // SDL takes a mutable pointer but only reads through it here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    std::string png;
    SDL_RWops* stream = surface ? writerInto(png) : nullptr;
    // The final 1 has SDL_image close the stream, on failure too, so it is not freed here.
    const bool encoded = stream && IMG_SavePNG_RW(surface, stream, 1) == 0;
    // Accepts null, and leaves the pixels alone because the surface only borrowed them.
    SDL_FreeSurface(surface);
    if (!encoded) {
        logError("image: cannot encode %s: %s", path.c_str(), SDL_GetError());
        return false;
    }
    if (!files::writeFileAtomically(path, png)) {
        logError("image: cannot write %s", path.c_str());
        return false;
    }
    return true;
}

} // namespace engine
