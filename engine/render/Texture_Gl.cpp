#include "engine/render/Texture.h"

#include "engine/render/GraphicsContext.h"

#include <GLES2/gl2.h>

#include <utility>

namespace engine {

unsigned Texture::glName() const
{
    const GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return 0;
    if (m_glName && m_glContext == context->serial()) {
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

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    uploadLevels();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    applyFilters();
    m_glName = name;
    m_glContext = context->serial();
    // The levels are made again from the pixels should another context want them.
    std::vector<MipLevel>().swap(m_levels);
    if (!m_keepPixels)
        std::vector<std::uint8_t>().swap(m_pixels);
    return m_glName;
}

void Texture::applyFilters() const
{
    if (m_aliased) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmaps ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST);
        return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

void Texture::uploadLevels() const
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    if (!m_mipmaps)
        return;
    if (m_levels.empty())
        m_levels = mipChain(m_pixels, m_width, m_height);
    GLint level = 0;
    for (const MipLevel& below : m_levels)
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, below.width, below.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     below.rgba.data());
}

void Texture::uploadRegion(int x, int y, int width, int height, const std::uint8_t* rows) const
{
    const GraphicsContext* context = GraphicsContext::current();
    // Not uploaded yet, or for another context: the whole picture goes up when it is first drawn.
    if (!m_glName || !context || m_glContext != context->serial())
        return;
    glBindTexture(GL_TEXTURE_2D, m_glName);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows);
}

Texture::~Texture()
{
    // A name from a context that has gone went with it.
    const GraphicsContext* context = GraphicsContext::current();
    if (m_glName && context && context->serial() == m_glContext)
        glDeleteTextures(1, &m_glName);
}

} // namespace engine
