#pragma once

#include "backend/Server.h"
#include "tests/support/TempFolder.h"

#include <httplib.h>

#include <cstdint>
#include <string>

namespace test {

/// The stand-in back-end on a free loopback port, in a folder of its own, on a clock the test moves.
class LocalBackend
{
public:
    static constexpr const char* kAppId = "0123456789abcdef01234567";
    static constexpr const char* kApiKey = "testkey0123456789a";

    LocalBackend() : m_server({m_folder.path().string(), kAppId, kApiKey})
    {
        m_server.setClock([this] { return seconds; });
        m_port = m_server.start();
    }

    int port() const { return m_port; }
    /// Posts a body to an action with the right id and key; status and body of the answer, or -1.
    httplib::Result post(const std::string& action, const std::string& body, const std::string& key = kApiKey) const
    {
        httplib::Client client("127.0.0.1", m_port);
        const httplib::Headers headers{{"X-Nimbra-AppId", kAppId}, {"X-Nimbra-APIKey", key}};
        return client.Post("/functions/" + action, headers, body, "application/json");
    }

    std::int64_t seconds = 1800000000;

private:
    TempFolder m_folder;
    backend::Server m_server;
    int m_port = 0;
};

} // namespace test
