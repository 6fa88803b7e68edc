/*
 * Formats printf-style messages and passes each line to the sink or to the standard error stream.
 * `log` and `logError` differ in the level they hand to `write`, which reads the sink and the
 * verbose flag under the mutex that their setters also take.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState
{
    std::mutex mutex;
    LogSink sink;
    bool verbose = false;
};

// Never destroyed: static objects and worker threads may log while the process ends.
LogState& state()
{
    static auto* instance = new LogState;
    return *instance;
}

void write(LogLevel level, std::string line)
{
    while (line.ends_with('\n'))
        line.pop_back();
    // The lock is held during the sink's call, so calls from several threads do not overlap. A
    // sink must not log or replace itself, as the mutex is not recursive.
    const std::lock_guard lock(state().mutex);
    if (state().sink)
        state().sink(level, line);
    else if (level == LogLevel::Error || state().verbose)
        std::fprintf(stderr, "%s\n", line.c_str());
}

} // namespace

std::string formatList(const char* pattern, va_list arguments)
{
    // Measuring uses up an argument list, so that pass gets a copy and the writing pass the
    // original.
    va_list copy;
    va_copy(copy, arguments);
    // A negative result, which means an encoding error, becomes an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, copy)), '\0');
    va_end(copy);
    // The extra byte is for the terminator, which lands on the string's own: 42 through "%d"
    // measures 2 and writes 3.
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Debug, formatList(pattern, arguments));
    va_end(arguments);
}

void logError(const char* pattern, ...)
{
    va_list arguments;
    va_start(arguments, pattern);
    write(LogLevel::Error, formatList(pattern, arguments));
    va_end(arguments);
}

void setVerboseLog(bool verbose)
{
    const std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

void setLogSink(LogSink sink)
{
    const std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

} // namespace engine
