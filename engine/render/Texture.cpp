#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace engine {

Texture* Texture::createWithPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        logError("texture: %dx%d does not match %zu bytes of pixels", width, height, rgba.size());
        return nullptr;
    }
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgba[i + channel] = static_cast<std::uint8_t>((rgba[i + channel] * alpha + 127) / 255);
    }
    auto* texture = new Texture;
    texture->m_width = width;
    texture->m_height = height;
    texture->m_mipmaps = mipmaps;
    texture->m_pixels = std::move(rgba);
    texture->autorelease();
    return texture;
}

Texture* Texture::createWithData(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        logError("texture: cannot decode %s: %s", nameForLog.empty() ? "picture" : nameForLog.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(decoded);
    if (!converted) {
        logError("texture: cannot convert %s: %s", nameForLog.c_str(), SDL_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(converted->w) * converted->h * 4);
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(converted->pixels) + row * converted->pitch;
        std::copy(source, source + converted->w * 4, pixels.begin() + row * converted->w * 4);
    }
    SDL_UnlockSurface(converted);
    const int width = converted->w, height = converted->h;
    SDL_FreeSurface(converted);
    return createWithPixels(std::move(pixels), width, height, mipmaps);
}

Texture::~Texture() = default;

std::uint8_t Texture::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty())
        return 0;
    return m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4 + 3];
}

} // namespace engine
