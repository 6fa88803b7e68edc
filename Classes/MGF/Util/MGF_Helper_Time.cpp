/*
 * Reads the engine clock and converts between time_t values and local calendar text. Text is
 * written and read with the same six fields, so time_stot accepts what time_ttos produces.
 */
#include "MGF/Util/MGF_Helper.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr std::time_t kSecondsPerDay = 86400;
constexpr int kTimeFields = 6;
constexpr int kYearBase = 1900;

bool toLocal(std::time_t time, std::tm& local)
{
    return localtime_r(&time, &local) != nullptr;
}

} // namespace

std::time_t MGF_Helper::time_now()
{
    return static_cast<std::time_t>(engine::clock::seconds());
}

int MGF_Helper::time_getCurrentTime()
{
    // Keeps the low 32 bits of the millisecond count, so the reading wraps about every 49.7 days
    // and can be negative.
    return static_cast<int>(static_cast<std::uint32_t>(engine::clock::milliseconds()));
}

int MGF_Helper::time_diff(const std::time_t* from, const std::time_t* to)
{
    if (!from || !to)
        return 0;
    return static_cast<int>(*to - *from);
}

bool MGF_Helper::time_isSameDay(const std::time_t* a, const std::time_t* b)
{
    if (!a || !b)
        return false;
    // The day of the year repeats annually; a gap under 86400 seconds rules out the same day in
    // another year.
    if (std::llabs(static_cast<long long>(*b - *a)) >= kSecondsPerDay)
        return false;
    std::tm first{}, second{};
    return toLocal(*a, first) && toLocal(*b, second) && first.tm_yday == second.tm_yday;
}

std::string MGF_Helper::time_ttos(const std::time_t* time)
{
    std::tm local{};
    if (!time || !toLocal(*time, local))
        return {};
    return engine::format("%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + kYearBase, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour, local.tm_min, local.tm_sec);
}

void MGF_Helper::time_stot(const std::string& text, std::time_t* time)
{
    if (!time)
        return;
    std::tm local{};
    // With fewer than six numbers the caller's value stays untouched.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d", &local.tm_year, &local.tm_mon, &local.tm_mday, &local.tm_hour,
                    &local.tm_min, &local.tm_sec) != kTimeFields)
        return;
    // Calendar fields count years from 1900 and months from zero: "2024-03-05" becomes 124 and 2.
    local.tm_year -= kYearBase;
    local.tm_mon -= 1;
    // Let the C library decide whether daylight saving was in force, so that a summer time reads back as written.
    local.tm_isdst = -1;
    *time = std::mktime(&local);
}
