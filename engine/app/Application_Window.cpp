/*
 * Opens and closes the SDL window and turns SDL's events into calls on the director, its event
 * dispatcher, the edit box being edited and the application's hooks. pumpEvents drains the queue
 * into handleEvent, which sorts by type and hands each event on to a handler. Mouse positions
 * arrive in window points, so the handlers depend on the pixels-per-point ratio that
 * updateFrameSize stores when the window opens or changes size. m_mouseDown is shared by the
 * pointer and focus handling and keeps touch begins and ends paired.
 */
#include "engine/app/Application.h"

#include "engine/app/ApplicationHooks.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/EditBox.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kStencilBits = 8;
/// Of the screen's usable height, what an upright window takes when nobody asked for a size.
constexpr float kScreenShare = 0.85f;
constexpr float kPortraitAspect = 9.f / 16.f;

/// Upright, 9 by 16, as large as the screen comfortably holds.
Size fittingPortraitSize()
{
    // Used when the display gives no usable bounds.
    constexpr Size kFallback{540, 960};
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0)
        return kFallback;
    float height = static_cast<float>(usable.h) * kScreenShare;
    // The width limits the height too, so that a narrow screen still holds the whole window. With
    // 1920 by 1040 usable, the height is min(884, about 2901) = 884, and the window becomes 497 by
    // 884 after rounding down.
    height = std::min(height, static_cast<float>(usable.w) * kScreenShare / kPortraitAspect);
    return {std::floor(height * kPortraitAspect), std::floor(height)};
}

Director& director()
{
    return Director::instance();
}

} // namespace

// Returns false after logging when video or the window cannot be had. Video may be running even
// then, and closeWindow is what stops it.
bool Application::openWindow()
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("No window: %s", SDL_GetError());
        return false;
    }
    // Set before anything else can fail, so that closeWindow ends the subsystem even when no
    // window was made.
    m_videoStarted = true;
    // SDL reads these attributes while it creates the window, so they have to be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    // One missing dimension is enough to replace both. The result is written back to the options,
    // and it is computed here because the display's bounds can be asked for only once video is up.
    if (m_options.windowSize.width <= 0 || m_options.windowSize.height <= 0)
        m_options.windowSize = fittingPortraitSize();
    constexpr Uint32 kFlags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    m_window = SDL_CreateWindow(m_options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(m_options.windowSize.width),
                                static_cast<int>(m_options.windowSize.height), kFlags);
    if (!m_window) {
        logError("No window: %s", SDL_GetError());
        return false;
    }
    updateFrameSize();
    return true;
}

// Undoes openWindow at whatever point it stopped; a second call finds both members reset and does
// nothing. The window goes before the video subsystem it belongs to.
void Application::closeWindow()
{
    if (m_window)
        SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_videoStarted = false;
}

void Application::updateFrameSize()
{
    int points[2] = {};
    int pixels[2] = {};
    SDL_GetWindowSize(m_window, &points[0], &points[1]);
    SDL_GetWindowSizeInPixels(m_window, &pixels[0], &pixels[1]);
    // A size of zero keeps the former ratio and frame size, and keeps the division below from
    // dividing by zero.
    if (points[0] <= 0 || points[1] <= 0 || pixels[0] <= 0 || pixels[1] <= 0)
        return;
    // A window of 540 by 960 points with 1080 by 1920 pixels gives a ratio of 2 on both axes; the
    // director gets the size in pixels.
    m_pixelsPerPoint = {static_cast<float>(pixels[0]) / points[0], static_cast<float>(pixels[1]) / points[1]};
    director().setFrameSize({static_cast<float>(pixels[0]), static_cast<float>(pixels[1])});
}

void Application::pumpEvents()
{
    // Events need SDL's event queue, which a headless application has only when a test started it.
    if (!SDL_WasInit(SDL_INIT_EVENTS))
        return;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

void Application::handleEvent(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: exit(); break;
    case SDL_WINDOWEVENT: handleWindowEvent(event); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handlePointer(event); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event); break;
    case SDL_TEXTINPUT: handleText(event); break;
    default: break;
    }
}

void Application::handleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: enterBackground(); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: enterForeground(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // A button released outside the window is never heard; the touch must not stay down.
        director().getEventDispatcher().cancelAllTouches();
        // With the flag cleared, a release that does arrive later is ignored instead of ending a
        // touch already cancelled.
        m_mouseDown = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        if (m_window) {
            // Must come before the hook, which is passed the frame size this call has just stored.
            updateFrameSize();
            m_hooks.onResized(director().getFrameSize());
        }
        break;
    default: break;
    }
}

// Plays the left button as a single finger with a fixed id. Motion counts only while the button is
// down, and a press or release that does not change m_mouseDown is dropped, so the dispatcher sees
// began, moved and ended in that order.
void Application::handlePointer(const SDL_Event& event)
{
    constexpr int kTouchId = 0;
    EventDispatcher& touches = director().getEventDispatcher();
    if (event.type == SDL_MOUSEMOTION) {
        if (m_mouseDown)
            touches.touchMoved(kTouchId, toDesign(event.motion.x, event.motion.y));
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 location = toDesign(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN && !m_mouseDown) {
        m_mouseDown = true;
        touches.touchBegan(kTouchId, location);
    } else if (event.type == SDL_MOUSEBUTTONUP && m_mouseDown) {
        m_mouseDown = false;
        touches.touchEnded(kTouchId, location);
    }
}

void Application::handleKey(const SDL_Event& event)
{
    const SDL_Keycode sym = event.key.keysym.sym;
    if (sym == SDLK_BACKSPACE) {
        // Held down, it goes on deleting, as it does anywhere else.
        if (ui::EditBox* box = ui::EditBox::editing(); box && event.type == SDL_KEYDOWN)
            box->deleteBackward();
        // Backspace ends here whether or not a box is being edited, and so never reaches the
        // dispatcher as a key.
        return;
    }
    KeyCode key = KeyCode::None;
    if (sym == SDLK_ESCAPE)
        key = KeyCode::Back;
    else if (sym == SDLK_RETURN || sym == SDLK_KP_ENTER)
        key = KeyCode::Enter;
    // Leaves out unmapped keys and the repeats of a held key, so that holding Escape gives one
    // press and one release.
    if (key == KeyCode::None || event.key.repeat)
        return;
    EventDispatcher& keys = director().getEventDispatcher();
    if (event.type == SDL_KEYDOWN)
        keys.keyPressed(key);
    else
        keys.keyReleased(key);
}

void Application::handleText(const SDL_Event& event)
{
    if (ui::EditBox* box = ui::EditBox::editing())
        box->insertText(event.text.text);
}

// Goes from window points to pixels and from there to the director's design coordinates. At a
// ratio of 2, the mouse at (100, 50) is handed to the director as (200, 100).
Vec2 Application::toDesign(int x, int y) const
{
    return director().convertToDesign(
        {static_cast<float>(x) * m_pixelsPerPoint.x, static_cast<float>(y) * m_pixelsPerPoint.y});
}

} // namespace engine
