/*
 * Reads the system clock, or a fixed time that tests set, through a flag checked on each call to
 * now; the whole-second and millisecond readings are derived from it.
 */
#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine::clock {
namespace {

std::atomic<bool> g_manual{false};
std::atomic<double> g_manualSeconds{0};

} // namespace

double now()
{
    if (g_manual.load())
        return g_manualSeconds.load();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(since).count();
}

std::int64_t seconds()
{
    // Floor keeps times before 1970 in order: -0.5 becomes -1, where a plain cast would give 0.
    return static_cast<std::int64_t>(std::floor(now()));
}

std::int64_t milliseconds()
{
    return static_cast<std::int64_t>(std::floor(now() * 1000));
}

void setManual(double seconds)
{
    // The time is stored before the flag, so a thread that sees the manual clock never reads the
    // time from before this call.
    g_manualSeconds.store(seconds);
    g_manual.store(true);
}

void advance(double seconds)
{
    g_manualSeconds.store(g_manualSeconds.load() + seconds);
}

void useSystemClock()
{
    g_manual.store(false);
}

bool isManual()
{
    return g_manual.load();
}

} // namespace engine::clock
