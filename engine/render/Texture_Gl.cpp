#include "engine/render/Texture.h"

#include "engine/render/GraphicsContext.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace engine {

namespace {

bool isPowerOfTwo(int side)
{
    return side > 0 && (side & (side - 1)) == 0;
}

} // namespace

bool Texture::mipmappedInGl() const
{
    if (!m_mipmaps)
        return false;
    if (isPowerOfTwo(m_width) && isPowerOfTwo(m_height))
        return true;
    // Where only powers of two may sample mipmaps, a sheet cut to what it uses is sampled from level 0 alone, which
    // draws it a little rougher when it shrinks but never leaves it incomplete and black.
    const GraphicsContext* context = GraphicsContext::current();
    return context && context->mipmapsAnySize();
}

unsigned Texture::glName() const
{
    const GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return 0;
    if (m_glName && m_glContext == context->serial()) {
        if (m_rowsUploaded >= 0) {
            // Drawn before its upload in parts was over: the rest goes now.
            std::size_t all = std::numeric_limits<std::size_t>::max();
            uploadPart(all);
        }
        if (!std::exchange(m_reupload, false)) {
            if (std::exchange(m_filtersStale, false)) {
                glBindTexture(GL_TEXTURE_2D, m_glName);
                applyFilters();
            }
            return m_glName;
        }
        // A file that cannot be read again leaves the picture as it was, without its mipmaps, rather than gone.
        if (m_pixels.empty() && !readSourceFile())
            return m_glName;
        glDeleteTextures(1, &m_glName);
        m_glName = 0;
    }
    m_reupload = false;
    m_filtersStale = false;
    if (m_pixels.empty() && (m_sourceFile.empty() || !readSourceFile()))
        return 0;

    createGlTexture(true);
    if (mipmappedInGl()) {
        if (m_levels.empty())
            m_levels = mipChain(m_pixels, m_width, m_height);
        GLint level = 0;
        for (const MipLevel& below : m_levels)
            glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, below.width, below.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         below.rgba.data());
    }
    finishUpload();
    return m_glName;
}

bool Texture::uploadPart(std::size_t& texels) const
{
    const GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return true;
    if (m_glName && m_glContext == context->serial()) {
        if (m_rowsUploaded < 0)
            return true;
        glBindTexture(GL_TEXTURE_2D, m_glName);
    } else {
        // Nothing in GL yet, or a name from a context that has gone with its pictures.
        if (m_pixels.empty() && (m_sourceFile.empty() || !readSourceFile()))
            return true;
        m_reupload = false;
        m_filtersStale = false;
        createGlTexture(false);
        m_rowsUploaded = 0;
        m_levelsUploaded = 0;
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const auto width = static_cast<std::size_t>(m_width);
    if (m_rowsUploaded < m_height) {
        const auto left = static_cast<std::size_t>(m_height - m_rowsUploaded);
        const std::size_t rows = std::clamp<std::size_t>(texels / width, 1, left);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_rowsUploaded, m_width, static_cast<GLsizei>(rows), GL_RGBA,
                        GL_UNSIGNED_BYTE, m_pixels.data() + static_cast<std::size_t>(m_rowsUploaded) * width * 4);
        m_rowsUploaded += static_cast<int>(rows);
        texels -= std::min(texels, rows * width);
    }
    if (m_rowsUploaded < m_height)
        return false;
    if (mipmappedInGl()) {
        // Mipmaps asked for after the decode are built now, from the pixels that GL has just had.
        if (m_levels.empty())
            m_levels = mipChain(m_pixels, m_width, m_height);
        for (; m_levelsUploaded < m_levels.size() && texels > 0; ++m_levelsUploaded) {
            const MipLevel& below = m_levels[m_levelsUploaded];
            glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(m_levelsUploaded + 1), GL_RGBA, below.width, below.height, 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, below.rgba.data());
            texels -= std::min(texels, static_cast<std::size_t>(below.width) * below.height);
        }
        if (m_levelsUploaded < m_levels.size())
            return false;
    }
    // Mipmaps may have been asked for while it went up; the sampling follows.
    applyFilters();
    finishUpload();
    return true;
}

void Texture::createGlTexture(bool withPixels) const
{
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 withPixels ? m_pixels.data() : nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilters();
    m_glName = name;
    m_glContext = GraphicsContext::current()->serial();
}

void Texture::finishUpload() const
{
    m_rowsUploaded = -1;
    m_levelsUploaded = 0;
    // The levels are made again from the pixels should another context want them.
    std::vector<MipLevel>().swap(m_levels);
    if (!m_keepPixels)
        std::vector<std::uint8_t>().swap(m_pixels);
}

void Texture::applyFilters() const
{
    if (m_aliased) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmappedInGl() ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmappedInGl() ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

Texture::~Texture()
{
    // A name from a context that has gone went with it.
    const GraphicsContext* context = GraphicsContext::current();
    if (m_glName && context && context->serial() == m_glContext)
        glDeleteTextures(1, &m_glName);
}

} // namespace engine
