#include "engine/render/Texture.h"

#include "engine/render/GraphicsContext.h"

#include <GLES2/gl2.h>

namespace engine {

unsigned Texture::glName() const
{
    const GraphicsContext* context = GraphicsContext::current();
    if (!context)
        return 0;
    if (m_glName && m_glContext == context->serial())
        return m_glName;
    if (m_pixels.empty() && (m_sourceFile.empty() || !readSourceFile()))
        return 0;

    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, m_pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (m_mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    } else {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    }
    m_glName = name;
    m_glContext = context->serial();
    if (!m_keepPixels)
        std::vector<std::uint8_t>().swap(m_pixels);
    return m_glName;
}

Texture::~Texture()
{
    // A name from a context that has gone went with it.
    const GraphicsContext* context = GraphicsContext::current();
    if (m_glName && context && context->serial() == m_glContext)
        glDeleteTextures(1, &m_glName);
}

} // namespace engine
