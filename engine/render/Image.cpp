#include "engine/render/Image.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdio>
#include <filesystem>

namespace engine {

Color4B Image::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height)
        return {0, 0, 0, 0};
    const std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

bool Image::savePng(const std::string& path) const
{
    if (empty()) {
        logError("image: nothing to save to %s", path.c_str());
        return false;
    }
    // SDL takes a mutable pointer but only reads through it here.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        logError("image: %s", SDL_GetError());
        return false;
    }
    const std::string temporary = path + ".tmp";
    const bool written = IMG_SavePNG(surface, temporary.c_str()) == 0;
    SDL_FreeSurface(surface);
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    if (!written || error) {
        logError("image: cannot write %s: %s", path.c_str(), written ? error.message().c_str() : IMG_GetError());
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

} // namespace engine
