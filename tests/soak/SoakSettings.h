#pragma once

#include <cstdlib>
#include <string>

namespace test {

/// A figure for a soak test from the environment, as `./check soak` sets it, or the short run's default.
inline long soakSetting(const char* name, long shortRun)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return shortRun;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value > 0 ? value : shortRun;
}

} // namespace test
