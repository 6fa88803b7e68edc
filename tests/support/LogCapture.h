/*
 * Takes over the engine's log sink for the life of one object and gathers the lines in one string,
 * which the queries read under the same mutex that the sink holds while it adds to it.
 */
#pragma once

#include "engine/core/Log.h"

#include <algorithm>
#include <mutex>
#include <string>

namespace test {

/// Collects everything that is logged while it lives.
class LogCapture
{
public:
    LogCapture()
    {
        engine::setLogSink([this](engine::LogLevel, std::string_view line) {
            const std::lock_guard lock(m_mutex);
            m_text.append(line).push_back('\n');
        });
    }
    ~LogCapture() { engine::setLogSink({}); }

    std::string text() const
    {
        const std::lock_guard lock(m_mutex);
        return m_text;
    }
    bool contains(std::string_view part) const { return text().find(part) != std::string::npos; }
    /// How many lines were logged.
    long lineCount() const
    {
        // Counts on a copy, so the lock is not held meanwhile; a logged text with a newline inside
        // counts as two.
        const std::string all = text();
        return std::count(all.begin(), all.end(), '\n');
    }

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};

} // namespace test
