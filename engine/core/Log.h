#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel
{
    Debug, ///< Printed only when the host asks for a verbose log.
    Error
};

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

/// Writes one line. Any thread may log.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* pattern, ...);

void setVerboseLog(bool verbose);

/// Sends the lines of every level to `sink` in place of the standard error stream; an empty sink undoes that.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);

} // namespace engine
