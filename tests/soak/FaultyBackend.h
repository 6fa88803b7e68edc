#pragma once

#include "backend/Server.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <cstdint>
#include <string>

namespace test {

/// The stand-in back-end behind a loopback server of its own, which passes each request on, or fails it, or holds
/// it a while, or answers it with nonsense, as it is told. Every answer stays on this machine.
class FaultyBackend
{
public:
    enum class Mode
    {
        Answering,
        Failing,
        Stalling,
        Nonsense,
    };
    static constexpr int kModes = 4;

    FaultyBackend();
    ~FaultyBackend();
    FaultyBackend(const FaultyBackend&) = delete;
    FaultyBackend& operator=(const FaultyBackend&) = delete;

    void setMode(Mode mode) { m_mode = mode; }
    /// "http://127.0.0.1:<port>/functions/", where the game sends its requests.
    std::string url() const { return m_front.url("/functions/"); }
    /// Requests that reached the front, and those the back-end itself answered.
    int requests() const { return m_requests; }
    int answered() const { return m_answered; }

private:
    void handle(const httplib::Request& request, httplib::Response& reply);
    void passOn(const httplib::Request& request, httplib::Response& reply);
    std::string nonsense(std::uint32_t draw) const;

    TempFolder m_folder;
    backend::Server m_server;
    int m_port = 0;
    LoopbackServer m_front;
    std::atomic<Mode> m_mode{Mode::Answering};
    std::atomic<int> m_requests{0};
    std::atomic<int> m_answered{0};
};

const char* modeName(FaultyBackend::Mode mode);

} // namespace test
