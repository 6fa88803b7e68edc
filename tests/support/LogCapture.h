#pragma once

#include "engine/core/Log.h"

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

private:
    mutable std::mutex m_mutex;
    std::string m_text;
};

} // namespace test
