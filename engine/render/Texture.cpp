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

Ptr<Texture> Texture::withPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps, bool opaque)
{
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        logError("texture: %dx%d does not match %zu bytes of pixels", width, height, rgba.size());
        return nullptr;
    }
    // Opaque pixels are their own premultiplied form.
    if (!opaque)
        premultiply(rgba);
    Ptr<Texture> texture = make<Texture>();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_size = {static_cast<float>(width), static_cast<float>(height)};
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
    /// Every pixel is opaque, as in a JPEG: premultiplying would change nothing.
    bool opaque = false;
};

/// The surface's pixels as RGBA rows into `rgba`, sized already. Converted straight into them, so that no second
/// full-size copy of the picture is alive at once; a palette goes by way of a converted surface.
bool copyAsRgba(SDL_Surface* surface, std::vector<std::uint8_t>& rgba)
{
    const int pitch = surface->w * 4;
    if (!SDL_ISPIXELFORMAT_INDEXED(surface->format->format)) {
        if (SDL_LockSurface(surface) != 0)
            return false;
        const bool converted = SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                                                 surface->pitch, SDL_PIXELFORMAT_ABGR8888, rgba.data(), pitch) == 0;
        SDL_UnlockSurface(surface);
        return converted;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!converted)
        return false;
    SDL_LockSurface(converted);
    for (int row = 0; row < converted->h; ++row) {
        const auto* source = static_cast<const std::uint8_t*>(converted->pixels) + row * converted->pitch;
        std::copy(source, source + pitch, rgba.begin() + row * pitch);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    return true;
}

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
    const Uint32 format = decoded->format->format;
    Decoded result{std::vector<std::uint8_t>(static_cast<std::size_t>(decoded->w) * decoded->h * 4), decoded->w,
                   decoded->h,
                   !SDL_ISPIXELFORMAT_INDEXED(format) && !SDL_ISPIXELFORMAT_ALPHA(format) && !SDL_HasColorKey(decoded)};
    const bool copied = copyAsRgba(decoded, result.rgba);
    SDL_FreeSurface(decoded);
    if (!copied) {
        logError("texture: cannot convert %s: %s", name, SDL_GetError());
        return std::nullopt;
    }
    return result;
}

} // namespace

Texture* Texture::createWithData(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    std::optional<Decoded> decoded = decodePixels(encoded, nameForLog);
    return decoded ? autoreleased(withPixels(std::move(decoded->rgba), decoded->width, decoded->height, mipmaps,
                                             decoded->opaque))
                   : nullptr;
}

Ptr<Texture> Texture::decode(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    std::optional<Decoded> decoded = decodePixels(encoded, nameForLog);
    if (!decoded)
        return nullptr;
    Ptr<Texture> texture =
        withPixels(std::move(decoded->rgba), decoded->width, decoded->height, mipmaps, decoded->opaque);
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

void Texture::setSmallerCopyOf(std::string fullFile, int shrink)
{
    m_fullFile = std::move(fullFile);
    m_shrink = std::max(shrink, 1);
    m_size = {static_cast<float>(m_width * m_shrink), static_cast<float>(m_height * m_shrink)};
}

void Texture::useFullPicture()
{
    if (m_shrink == 1)
        return;
    m_width = static_cast<int>(m_size.width);
    m_height = static_cast<int>(m_size.height);
    m_shrink = 1;
    m_sourceFile = std::move(m_fullFile);
    m_fullFile.clear();
    // The copy's texels are of no use at the new size; an upload in parts of them is given up.
    std::vector<std::uint8_t>().swap(m_pixels);
    std::vector<MipLevel>().swap(m_levels);
    m_rowsUploaded = -1;
    m_levelsUploaded = 0;
    m_reupload = m_glName != 0;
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
    if (!decoded->opaque)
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
