#pragma once

#include <cstdint>

namespace engine {

/// The wall clock, in one place, so that tests can set it. Everything that reads the time of day goes through here.
namespace clock {

/// Seconds since 1970, with a fraction.
double now();
/// Whole seconds since 1970.
std::int64_t seconds();
/// Milliseconds since 1970.
std::int64_t milliseconds();

/// From now on the clock stands at `seconds` and moves only by `advance`; `useSystemClock` undoes that.
void setManual(double seconds);
void advance(double seconds);
void useSystemClock();
bool isManual();

} // namespace clock
} // namespace engine
