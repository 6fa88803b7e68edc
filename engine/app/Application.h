#pragma once

#include "engine/app/FramePacer.h"
#include "engine/app/LaunchOptions.h"
#include "engine/core/Geometry.h"
#include "engine/core/Locale.h"
#include "engine/core/Ptr.h"

#include <memory>

union SDL_Event;
struct SDL_Window;

namespace engine {

class ApplicationHooks;
class GraphicsContext;
class StatsDisplay;

/// The window, the frame loop and the turns of the application's life.
///
/// `run` is the whole life: it opens the window, launches the game through its hooks, runs frames at the
/// director's interval until something asks to end, and closes. Tests take it apart instead: `launch` headless,
/// then `frame` with whatever time they like.
///
/// Input: the left mouse button is touch 0, in design coordinates; Esc is the back key. Minimising the window
/// sends the game to the background, where frames go on, ten a second, but nothing is drawn.
class Application
{
public:
    Application(ApplicationHooks& hooks, LaunchOptions options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The application that lives, or null.
    static Application* current();

    /// Everything, to the end. The process's exit status: 0, or 1 when the window or the game failed to start.
    int run();

    /// Opens the window (none when headless) and calls the launch hook. False when either fails.
    bool launch();
    /// Frames at the director's interval, sleeping between them, until something asks to end: what `run` does
    /// after the launch.
    void loop();
    /// One frame of `dt` seconds: the events that wait, the director's step, and the picture shown.
    void frame(float dt);
    /// Hands one window event to the application, as the loop does with every event that arrives.
    void handleEvent(const SDL_Event& event);
    /// Ends the application after the frame that runs.
    void exit();
    bool isEnding() const;

    bool isInBackground() const { return m_background; }
    void enterBackground();
    void enterForeground();

    /// The device's language and country, as two-letter codes ("zh", "TW"), or the launch options' locale, which
    /// the whole game sees through `engine::locale` while the application lives.
    std::string getLanguageCode() const { return locale::languageCode(); }
    std::string getCountryCode() const { return locale::countryCode(); }
    locale::Language getLanguage() const { return locale::language(); }
    const std::filesystem::path& getDataFolder() const { return m_options.dataFolder; }
    const LaunchOptions& getOptions() const { return m_options; }

    SDL_Window* getWindow() const { return m_window; }
    /// The graphics context, once there is one: the window's, or an offscreen one when headless and asked for.
    GraphicsContext* getGraphicsContext() const;

    /// Frames per second and draw calls in a corner; the director's display-stats switch decides.
    StatsDisplay& getStatsDisplay() { return *m_stats; }

private:
    bool useDataFolder();
    bool openWindow();
    struct Drawing;
    bool startDrawing();
    bool startDrawingOffscreen();
    void stopDrawing();
    void present();
    void closeWindow();
    void pumpEvents();
    void handleWindowEvent(const SDL_Event& event);
    void handlePointer(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    /// Typing goes to the edit box being edited, if any.
    void handleText(const SDL_Event& event);
    /// The window's size in pixels, which is more than its size in points on a HiDPI screen.
    void updateFrameSize();
    /// Window points, y down, to design coordinates.
    Vec2 toDesign(int x, int y) const;
    int drawCalls() const;

    ApplicationHooks& m_hooks;
    LaunchOptions m_options;
    SDL_Window* m_window = nullptr;
    /// The context and the renderer, which live in a source of their own.
    struct DrawingDeleter
    {
        void operator()(Drawing* drawing) const;
    };
    std::unique_ptr<Drawing, DrawingDeleter> m_drawing;
    Ptr<StatsDisplay> m_stats;
    FramePacer m_pacer;
    Vec2 m_pixelsPerPoint{1, 1};
    bool m_videoStarted = false;
    bool m_background = false;
    bool m_mouseDown = false;
};

} // namespace engine
