/*
 * Opens OpenGL ES 2 contexts through SDL, on a window the caller keeps or on a hidden one the
 * context owns, and tracks which is current. Both factories set the SDL attributes and then meet
 * in `create`, which makes the new context current before reading the driver's strings.
 * `g_current` and `g_lastSerial` are process-wide and have no lock. The same ownership flag
 * decides whether `present` swaps and whether the destructor takes the window down.
 */
#include "engine/render/GraphicsContext.h"

#include "engine/core/Log.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>

namespace engine {

namespace {

constexpr int kChannelBits = 8;
constexpr int kStencilBits = 8;

GraphicsContext* g_current = nullptr;
unsigned g_lastSerial = 0;

} // namespace

// SDL keeps these values globally and reads them when a window or a context is made, so a call
// changes nothing that exists already.
void GraphicsContext::setWindowAttributes()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, kChannelBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

namespace {

/// With no display named, offscreen contexts use SDL's offscreen driver, which Mesa serves without a GPU.
bool initVideo()
{
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // A driver named in the environment stands. If video is already running, its driver is
        // kept whatever it is.
        if (!std::getenv("SDL_VIDEODRIVER"))
            SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            logError("graphics: cannot start video: %s", SDL_GetError());
            return false;
        }
    }
    // Loaded once and kept: unloading the GL driver with each context's surface costs time and leaves its memory
    // unaccounted for.
    static const bool loaded = SDL_GL_LoadLibrary(nullptr) == 0;
    // The first attempt's result is kept: after a failure each later call returns false without
    // trying to load again.
    if (!loaded)
        logError("graphics: no GL library: %s", SDL_GetError());
    return loaded;
}

} // namespace

std::unique_ptr<GraphicsContext> GraphicsContext::createForWindow(SDL_Window* window)
{
    if (!window)
        return nullptr;
    // The window's pixel format is settled by now, but context creation still reads the profile
    // and version from here.
    setWindowAttributes();
    return create(window, false);
}

std::unique_ptr<GraphicsContext> GraphicsContext::createOffscreen(int width, int height)
{
    if (!initVideo())
        return nullptr;
    setWindowAttributes();
    SDL_Window* window = SDL_CreateWindow("offscreen", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        logError("graphics: cannot make an offscreen surface: %s", SDL_GetError());
        return nullptr;
    }
    auto context = create(window, true);
    // The window passes to the context only on success, so after a null it is still this
    // function's to destroy.
    if (!context)
        SDL_DestroyWindow(window);
    return context;
}

std::unique_ptr<GraphicsContext> GraphicsContext::create(SDL_Window* window, bool ownsWindow)
{
    SDL_GLContext gl = SDL_GL_CreateContext(window);
    if (!gl) {
        logError("graphics: no OpenGL ES 2 context: %s", SDL_GetError());
        return nullptr;
    }
    // The constructor is private, out of reach of `std::make_unique`.
    std::unique_ptr<GraphicsContext> context(new GraphicsContext);
    context->m_window = window;
    context->m_context = gl;
    context->m_ownsWindow = ownsWindow;
    context->m_serial = ++g_lastSerial;
    // Must come before the queries below: `glGetString` answers for the current context.
    context->makeCurrent();
    const auto said = [](GLenum name) {
        const auto* text = reinterpret_cast<const char*>(glGetString(name));
        // A `string_view` must not be built from null. With both texts empty the check below comes
        // out false.
        return std::string_view(text ? text : "");
    };
    context->m_mipmapsAnySize = mipmapsAnySize(said(GL_VERSION), said(GL_EXTENSIONS));
    return context;
}

// Decides by the leading version digit, then by extension. "OpenGL ES 3.2" has '3' after the
// prefix and passes; "4.6.0" passes as desktop GL; "OpenGL ES 2.0" goes on to the extension list.
bool GraphicsContext::mipmapsAnySize(std::string_view version, std::string_view extensions)
{
    constexpr std::string_view kEs = "OpenGL ES ";
    if (version.starts_with(kEs)) {
        const char major = version.size() > kEs.size() ? version[kEs.size()] : '0';
        if (major >= '3' && major <= '9')
            return true;
    } else if (!version.empty() && version.front() >= '2' && version.front() <= '9') {
        // Desktop GL from 2.0 on samples any size.
        return true;
    }
    // Compares whole names, so a longer name that merely contains one of these does not match. The
    // last name has no space after it: `find` gives npos, which `min` turns into the remaining
    // length.
    while (!extensions.empty()) {
        const std::size_t end = std::min(extensions.find(' '), extensions.size());
        const std::string_view name = extensions.substr(0, end);
        if (name == "GL_OES_texture_npot" || name == "GL_ARB_texture_non_power_of_two")
            return true;
        // Skips the name and its space; the clamp matters at the last name, since removing more
        // than is left is undefined.
        extensions.remove_prefix(std::min(end + 1, extensions.size()));
    }
    return false;
}

GraphicsContext* GraphicsContext::current()
{
    return g_current;
}

GraphicsContext::~GraphicsContext()
{
    // Keeps `current()` from handing out a destroyed object. No other context takes its place
    // until one calls `makeCurrent`.
    if (g_current == this)
        g_current = nullptr;
    SDL_GL_DeleteContext(m_context);
    if (m_ownsWindow)
        SDL_DestroyWindow(m_window);
}

void GraphicsContext::makeCurrent()
{
    // On failure `g_current` keeps its former value.
    if (SDL_GL_MakeCurrent(m_window, m_context) == 0)
        g_current = this;
    else
        logError("graphics: cannot make the context current: %s", SDL_GetError());
}

void GraphicsContext::present()
{
    if (!m_ownsWindow)
        SDL_GL_SwapWindow(m_window);
}

Size GraphicsContext::drawableSize() const
{
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(m_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace engine
