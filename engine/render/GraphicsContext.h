#pragma once

#include "engine/core/Geometry.h"

#include <memory>
#include <string_view>

struct SDL_Window;

namespace engine {

/// An OpenGL ES 2 context: for a window, or offscreen with no window shown, for tests and pictures.
///
/// One context is current at a time; textures upload into it and lose their GL names when it goes.
class GraphicsContext
{
public:
    /// Asks SDL for what the renderer needs (GL ES 2, 8 bits a channel, a stencil); call before making the window.
    static void setWindowAttributes();
    /// For a window made with SDL_WINDOW_OPENGL. Null, with one log line, when GL ES 2 is not to be had.
    static std::unique_ptr<GraphicsContext> createForWindow(SDL_Window* window);
    /// Draws into a hidden surface of the given size in pixels. Works without a display or GPU.
    static std::unique_ptr<GraphicsContext> createOffscreen(int width, int height);
    /// The context that is current, or null.
    static GraphicsContext* current();
    /// Tells contexts apart over the life of the process; never 0.
    unsigned serial() const { return m_serial; }

    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    void makeCurrent();
    /// Shows what was drawn (a window's buffers swap; offscreen, nothing to do).
    void present();
    /// The size of the default framebuffer in pixels.
    Size drawableSize() const;
    bool isOffscreen() const { return m_ownsWindow; }
    /// Whether a texture whose sides are not powers of two may sample mipmaps. GL ES 2 alone allows it only for
    /// powers of two; ES 3 and the common extensions lift that.
    bool mipmapsAnySize() const { return m_mipmapsAnySize; }
    /// The same, read from what the driver says of itself (GL_VERSION, GL_EXTENSIONS).
    static bool mipmapsAnySize(std::string_view version, std::string_view extensions);

private:
    GraphicsContext() = default;
    static std::unique_ptr<GraphicsContext> create(SDL_Window* window, bool ownsWindow);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    bool m_ownsWindow = false;
    unsigned m_serial = 0;
    bool m_mipmapsAnySize = false;
};

} // namespace engine
