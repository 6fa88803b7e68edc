#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <optional>

namespace engine {

Texture* Texture::createWithPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps)
{
    return autoreleased(withPixels(std::move(rgba), width, height, mipmaps));
}

namespace {

void premultiply(std::vector<std::uint8_t>& rgba)
{
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgba[i + channel] = static_cast<std::uint8_t>((rgba[i + channel] * alpha + 127) / 255);
    }
}

} // namespace

Ptr<Texture> Texture::withPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        logError("texture: %dx%d does not match %zu bytes of pixels", width, height, rgba.size());
        return nullptr;
    }
    premultiply(rgba);
    Ptr<Texture> texture = make<Texture>();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_mipmaps = mipmaps;
    texture->m_pixels = std::move(rgba);
    return texture;
}

namespace {

struct Decoded
{
    std::vector<std::uint8_t> rgba;
    int width = 0;
    int height = 0;
};

/// Straight-alpha RGBA rows of an encoded picture; nothing, with one log line, when it is not one.
std::optional<Decoded> decodePixels(std::span<const std::uint8_t> encoded, const std::string& nameForLog)
{
    const char* name = nameForLog.empty() ? "picture" : nameForLog.c_str();
    SDL_RWops* stream = SDL_RWFromConstMem(encoded.data(), static_cast<int>(encoded.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!decoded) {
        logError("texture: cannot decode %s: %s", name, IMG_GetError());
        return std::nullopt;
    }
    // A picture decoded as the bytes we keep is copied as it is; a second full-size copy would only add to the peak.
    SDL_Surface* converted = decoded;
    if (decoded->format->format != SDL_PIXELFORMAT_ABGR8888) {
        converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(decoded);
    }
    if (!converted) {
        logError("texture: cannot convert %s: %s", name, SDL_GetError());
        return std::nullopt;
    }
    Decoded result{std::vector<std::uint8_t>(static_cast<std::size_t>(converted->w) * converted->h * 4), converted->w,
                   converted->h};
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(converted->pixels) + row * converted->pitch;
        std::copy(source, source + converted->w * 4, result.rgba.begin() + row * converted->w * 4);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return result;
}

} // namespace

Texture* Texture::createWithData(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    std::optional<Decoded> decoded = decodePixels(encoded, nameForLog);
    return decoded ? createWithPixels(std::move(decoded->rgba), decoded->width, decoded->height, mipmaps) : nullptr;
}

Ptr<Texture> Texture::decode(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    std::optional<Decoded> decoded = decodePixels(encoded, nameForLog);
    if (!decoded)
        return nullptr;
    Ptr<Texture> texture = withPixels(std::move(decoded->rgba), decoded->width, decoded->height, mipmaps);
    if (texture && mipmaps)
        texture->m_levels = mipChain(texture->m_pixels, texture->m_width, texture->m_height);
    return texture;
}

void Texture::requestMipmaps()
{
    if (m_mipmaps)
        return;
    m_mipmaps = true;
    // An upload in parts still to finish takes the levels along.
    m_reupload = m_glName != 0 && m_rowsUploaded < 0 && !m_sourceFile.empty();
}

void Texture::setAliased(bool aliased)
{
    if (m_aliased == aliased)
        return;
    m_aliased = aliased;
    m_filtersStale = m_glName != 0;
}

void Texture::setSourceFile(std::string path)
{
    m_sourceFile = std::move(path);
    m_keepPixels = m_sourceFile.empty();
}

bool Texture::readSourceFile() const
{
    const std::optional<std::string> bytes = files::readFile(m_sourceFile);
    std::optional<Decoded> decoded;
    if (bytes)
        decoded = decodePixels({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, m_sourceFile);
    if (!decoded || decoded->width != m_width || decoded->height != m_height) {
        logError("texture: %s cannot be read again", m_sourceFile.c_str());
        return false;
    }
    premultiply(decoded->rgba);
    m_pixels = std::move(decoded->rgba);
    return true;
}

bool Texture::replaceRegion(int x, int y, int width, int height, std::span<const std::uint8_t> rgba)
{
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > m_width || y + height > m_height ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4 || m_pixels.empty() || m_mipmaps)
        return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    for (int line = 0; line < height; ++line)
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(line * row), row,
                    m_pixels.begin() +
                        static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y + line) * m_width + x) * 4));
    uploadRegion(x, y, width, height, rgba.data());
    return true;
}

std::uint8_t Texture::alphaAt(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty())
        return 0;
    return m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4 + 3];
}

} // namespace engine
