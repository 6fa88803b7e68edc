/*
 * Builds a shader program from one shared vertex shader and one of two fragment shaders, and draws
 * indexed triangles with it. Construction compiles, links and looks up the uniforms; `use` makes
 * the program current and uploads their values. `draw` is static and works on whichever program is
 * current, so `use` must come first. A current GL context is needed from construction to
 * destruction.
 */
#include "engine/render/GlProgram.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>

#include <cstddef>

namespace engine {

namespace {

// Fixed attribute slots shared by both kinds, which lets the one static `draw` feed either
// program.
enum Attribute : GLuint
{
    kPosition,
    kUv,
    kColor
};

const char* const kVertexShader = R"(
uniform mat3 u_projection;
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
varying vec2 v_uv;
varying vec4 v_color;
void main()
{
    gl_Position = vec4((u_projection * vec3(a_position, 1.0)).xy, 0.0, 1.0);
    v_uv = a_uv;
    v_color = a_color;
}
)";

const char* const kPlainFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main()
{
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// The test is on alpha after tinting, and equality discards: threshold 0 drops fully transparent
// fragments, while a negative one drops none.
const char* const kAlphaTestFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
varying vec2 v_uv;
varying vec4 v_color;
void main()
{
    vec4 colour = texture2D(u_texture, v_uv) * v_color;
    if (colour.a <= u_alphaThreshold)
        discard;
    gl_FragColor = colour;
}
)";

GLuint compile(GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    // Failure is only logged and the handle is still returned, so the link step then reports an
    // error too.
    if (!ok) {
        char message[512] = {};
        glGetShaderInfoLog(shader, sizeof message, nullptr, message);
        logError("renderer: shader does not compile: %s", message);
    }
    return shader;
}

} // namespace

GlProgram::GlProgram(Kind kind)
{
    const GLuint vertex = compile(GL_VERTEX_SHADER, kVertexShader);
    const GLuint fragment =
        compile(GL_FRAGMENT_SHADER, kind == Kind::AlphaTest ? kAlphaTestFragmentShader : kPlainFragmentShader);
    m_program = glCreateProgram();
    glAttachShader(m_program, vertex);
    glAttachShader(m_program, fragment);
    // Locations bound here take effect at the next link, so these calls must stay ahead of
    // `glLinkProgram`.
    glBindAttribLocation(m_program, kPosition, "a_position");
    glBindAttribLocation(m_program, kUv, "a_uv");
    glBindAttribLocation(m_program, kColor, "a_color");
    glLinkProgram(m_program);
    // Attached shaders are only marked for deletion here; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(m_program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char message[512] = {};
        glGetProgramInfoLog(m_program, sizeof message, nullptr, message);
        logError("renderer: shaders do not link: %s", message);
    }
    m_projection = glGetUniformLocation(m_program, "u_projection");
    // The plain shader lacks this uniform, so its location is -1.
    m_threshold = glGetUniformLocation(m_program, "u_alphaThreshold");
    m_sampler = glGetUniformLocation(m_program, "u_texture");
}

GlProgram::~GlProgram()
{
    glDeleteProgram(m_program);
}

void GlProgram::use(const Transform& worldToPixels, int width, int height, float alphaThreshold)
{
    // Pixels, y up, to clip space.
    const Transform toClip{2.f / static_cast<float>(width), 0, 0, 2.f / static_cast<float>(height), -1, -1};
    const Transform m = toClip * worldToPixels;
    // Column by column, as GL expects. At width 800 with an identity `worldToPixels`, x 0, 400 and
    // 800 map to -1, 0 and 1.
    const GLfloat matrix[] = {m.a, m.b, 0, m.c, m.d, 0, m.tx, m.ty, 1};
    glUseProgram(m_program);
    glUniformMatrix3fv(m_projection, 1, GL_FALSE, matrix);
    glUniform1i(m_sampler, 0);
    setAlphaThreshold(alphaThreshold);
}

void GlProgram::setAlphaThreshold(float threshold)
{
    // `glUniform1f` writes to the current program, so this one must already be in use.
    if (m_threshold >= 0)
        glUniform1f(m_threshold, threshold);
}

void GlProgram::draw(const std::vector<Vertex>& vertices, const std::vector<std::uint16_t>& indices)
{
    const auto* base = reinterpret_cast<const std::uint8_t*>(vertices.data());
    constexpr GLsizei kStride = sizeof(Vertex);
    // With no buffers bound, GL takes the pointers below as client memory, not buffer offsets. It
    // reads them during the draw call, so both vectors need to live only until that returns.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, kStride, base + offsetof(Vertex, position));
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, kStride, base + offsetof(Vertex, uv));
    // Normalised: byte 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, base + offsetof(Vertex, color));
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_SHORT, indices.data());
}

} // namespace engine
