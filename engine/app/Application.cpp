#include "engine/app/Application.h"

#include "engine/app/ApplicationHooks.h"
#include "engine/app/StatsDisplay.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/text/FontTable.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

Application* s_current = nullptr;

/// Seconds between frames while the application is in the background.
constexpr double kBackgroundInterval = 0.1;
/// Blocks this large or larger are mapped on their own and given back to the system when freed.
constexpr int kOwnMappingBytes = 1 << 20;

/// Pictures pass through large buffers that live a moment (the decode, the copy the driver takes), on more than one
/// thread. Left to itself the C library raises its threshold for such blocks as they are freed and keeps them in
/// its heaps, so that a long session holds the most it ever needed at once, spread over every thread's heap.
void returnLargeBlocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
}

Director& director()
{
    return Director::instance();
}

/// Seconds on a steady clock. Frame time enters here and nowhere else.
double steadySeconds()
{
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

} // namespace

Application::Application(ApplicationHooks& hooks, LaunchOptions options)
    : m_hooks(hooks), m_options(std::move(options)), m_stats(StatsDisplay::create())
{
    s_current = this;
    returnLargeBlocks();
    if (!m_options.locale.empty()) {
        const locale::Codes codes = locale::parse(m_options.locale);
        locale::set(codes.language, codes.country);
    }
    director().setOverlay(m_stats.get());
}

Application::~Application()
{
    director().reset();
    director().setOverlay(nullptr);
    AudioPlayer::instance().shutdown();
    stopDrawing();
    closeWindow();
    if (!m_options.locale.empty())
        locale::useSystem();
    if (s_current == this)
        s_current = nullptr;
}

Application* Application::current()
{
    return s_current;
}

int Application::run()
{
    if (!launch())
        return 1;
    loop();
    return 0;
}

void Application::loop()
{
    m_pacer.start(steadySeconds());
    while (!isEnding()) {
        frame(static_cast<float>(m_pacer.beginFrame(steadySeconds())));
        // Nothing is drawn in the background: a few frames a second keep the clock, the timers and the replies going.
        const double interval = m_background ? kBackgroundInterval : director().getAnimationInterval();
        const double sleep = m_pacer.sleepTime(steadySeconds(), interval);
        if (sleep > 0)
            SDL_Delay(static_cast<Uint32>(sleep * 1000));
    }
}

bool Application::launch()
{
    if (!useDataFolder())
        return false;
    if (m_options.headless) {
        director().setFrameSize(m_options.windowSize);
        if (m_options.drawOffscreen && !startDrawingOffscreen())
            return false;
    } else if (!openWindow() || !startDrawing())
        return false;
    if (!m_hooks.onLaunched(*this)) {
        logError("The game did not start");
        return false;
    }
    return true;
}

bool Application::useDataFolder()
{
    if (!m_options.resourceFolder.empty()) {
        files::addSearchPath(m_options.resourceFolder.string());
        // The font table is read on first use, which may have come before the game's files could be found.
        FontTable::instance().reset();
    }
    if (m_options.dataFolder.empty())
        return true;
    std::error_code error;
    std::filesystem::create_directories(m_options.dataFolder, error);
    if (error) {
        logError("Cannot make the data folder %s: %s", m_options.dataFolder.c_str(), error.message().c_str());
        return false;
    }
    files::setWritablePath(m_options.dataFolder.string());
    // A save cut off by a crash or a kill left its temporary file beside the old one, which is whole.
    files::removeUnfinishedWrites(m_options.dataFolder);
    return true;
}

void Application::frame(float dt)
{
    pumpEvents();
    director().step(dt);
    m_stats->record(dt, drawCalls());
    if (!m_background)
        present();
}

void Application::exit()
{
    director().end();
}

bool Application::isEnding() const
{
    return director().isEnding();
}

void Application::enterBackground()
{
    if (m_background)
        return;
    m_background = true;
    director().getEventDispatcher().cancelAllTouches();
    m_mouseDown = false;
    director().stopAnimation();
    m_hooks.onBackground();
}

void Application::enterForeground()
{
    if (!m_background)
        return;
    m_background = false;
    // The time spent away is no frame's time: actions take up where they were.
    m_pacer.resume(steadySeconds());
    m_hooks.onForeground();
    director().startAnimation();
}

} // namespace engine
