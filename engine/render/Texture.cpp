/*
 * Builds textures from raw or encoded pixels and keeps the state that tells a renderer what to
 * send to GL. The creating functions all go through withPixels, which checks the size and
 * premultiplies. Later changes make no GL calls here: they set m_reupload or m_filtersStale, and
 * only where a GL texture exists already. Pixels that were let go can be read again from
 * m_sourceFile, which is why its picture must match m_width and m_height.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PictureDecoder.h"

#include <algorithm>
#include <optional>

namespace engine {

Texture* Texture::createWithPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps)
{
    return autoreleased(withPixels(std::move(rgba), width, height, mipmaps));
}

namespace {

/// Premultiplies in place; true when every pixel was opaque.
bool premultiply(std::vector<std::uint8_t>& rgba)
{
    // The AND stays 255 only while every alpha is 255; a single 254 clears a bit for good.
    unsigned allAlpha = 255;
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        const unsigned alpha = rgba[i + 3];
        allAlpha &= alpha;
        // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
        // plain division would give 100. Alpha 255 leaves a channel unchanged.
        for (std::size_t channel = 0; channel < 3; ++channel)
            rgba[i + channel] = static_cast<std::uint8_t>((rgba[i + channel] * alpha + 127) / 255);
    }
    return allAlpha == 255;
}

} // namespace

Ptr<Texture> Texture::withPixels(std::vector<std::uint8_t> rgba, int width, int height, bool mipmaps, bool opaque)
{
    // The signs are tested first, since a negative number would turn huge in the cast. Casting
    // before multiplying keeps a large picture, such as 40000 x 40000 x 4 bytes, from overflowing
    // an int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) {
        logError("texture: %dx%d does not match %zu bytes of pixels", width, height, rgba.size());
        return nullptr;
    }
    // Opaque pixels are their own premultiplied form.
    if (!opaque)
        opaque = premultiply(rgba);
    Ptr<Texture> texture = make<Texture>();
    texture->m_width = width;
    texture->m_height = height;
    texture->m_size = {static_cast<float>(width), static_cast<float>(height)};
    texture->m_mipmaps = mipmaps;
    texture->m_opaque = opaque;
    texture->m_pixels = std::move(rgba);
    return texture;
}

namespace {

/// Straight-alpha RGBA rows of an encoded picture; nothing, with one log line, when it is not one.
std::optional<DecodedPicture> decodePixels(std::span<const std::uint8_t> encoded, const std::string& nameForLog)
{
    std::string error;
    std::optional<DecodedPicture> decoded = decodePicture(encoded, error);
    if (!decoded)
        logError("texture: cannot decode %s: %s", nameForLog.empty() ? "picture" : nameForLog.c_str(), error.c_str());
    return decoded;
}

} // namespace

Texture* Texture::createWithData(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    std::optional<DecodedPicture> decoded = decodePixels(encoded, nameForLog);
    return decoded ? autoreleased(withPixels(std::move(decoded->rgba), decoded->width, decoded->height, mipmaps,
                                             decoded->opaque))
                   : nullptr;
}

Ptr<Texture> Texture::decode(std::span<const std::uint8_t> encoded, bool mipmaps, const std::string& nameForLog)
{
    std::optional<DecodedPicture> decoded = decodePixels(encoded, nameForLog);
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
    // Without a GL texture there is nothing to correct; its sampling is set when it is made.
    m_filtersStale = m_glName != 0;
}

void Texture::setSourceFile(std::string path)
{
    m_sourceFile = std::move(path);
    // Overrides an earlier setKeepPixels, so a caller that wants the pixels kept despite a source
    // file must say so after this call.
    m_keepPixels = m_sourceFile.empty();
}

void Texture::setSmallerCopyOf(std::string fullFile, int shrink)
{
    m_fullFile = std::move(fullFile);
    // A shrink below 1 counts as 1. With 512 x 256 texels and a shrink of 2, the content size
    // becomes 1024 x 512.
    m_shrink = std::max(shrink, 1);
    m_size = {static_cast<float>(m_width * m_shrink), static_cast<float>(m_height * m_shrink)};
}

void Texture::useFullPicture()
{
    if (m_shrink == 1)
        return;
    // The content size already is the full picture's, so it gives the texel counts that
    // readSourceFile will expect of the file.
    m_width = static_cast<int>(m_size.width);
    m_height = static_cast<int>(m_size.height);
    m_shrink = 1;
    m_sourceFile = std::move(m_fullFile);
    m_fullFile.clear();
    // The copy's texels are of no use at the new size; an upload in parts of them is given up.
    std::vector<std::uint8_t>().swap(m_pixels);
    // Swapping with an empty vector gives the memory back, which clear() would keep as capacity.
    std::vector<MipLevel>().swap(m_levels);
    m_rowsUploaded = -1;
    m_levelsUploaded = 0;
    m_reupload = m_glName != 0;
}

bool Texture::readSourceFile() const
{
    const std::optional<std::string> bytes = files::readFile(m_sourceFile);
    std::optional<DecodedPicture> decoded;
    // A file that cannot be read leaves `decoded` empty and so ends in the same failure below.
    if (bytes)
        decoded = decodePixels({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, m_sourceFile);
    // A file whose size has changed is refused, because other code finds texels in m_pixels by
    // m_width and m_height.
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
    // Mipmapped textures are refused as well: only the full-size rows are written here, and
    // smaller levels already built would still show the old picture.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > m_width || y + height > m_height ||
        rgba.size() != static_cast<std::size_t>(width) * height * 4 || m_pixels.empty() || m_mipmaps)
        return false;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Opacity can only be lost here: the loop stops at the first alpha below 255, and opaque
    // texels written over clear ones do not bring it back.
    for (std::size_t i = 3; m_opaque && i < rgba.size(); i += 4)
        m_opaque = rgba[i] == 255;
    // Rows are packed in the source but m_width texels apart in the target: in a texture 8 wide, a
    // region at x 2, y 1 starts at byte (1 * 8 + 2) * 4 = 40.
    for (int line = 0; line < height; ++line)
        std::copy_n(rgba.begin() + static_cast<std::ptrdiff_t>(line * row), row,
                    m_pixels.begin() +
                        static_cast<std::ptrdiff_t>((static_cast<std::size_t>(y + line) * m_width + x) * 4));
    // GL is given a texture of its own at the next draw, not these rows now: rows written into a texture that frames
    // still being drawn read from would wait for those frames to finish.
    m_reupload = m_reupload || m_glName != 0;
    return true;
}

std::uint8_t Texture::alphaAt(int x, int y) const
{
    // Coordinates count the texels held, not the content size, so a smaller copy has a smaller
    // range. Pixels already let go read as 0, just like a point outside.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height || m_pixels.empty())
        return 0;
    return m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4 + 3];
}

} // namespace engine
