#include "MGF/Net/MGF_Network.h"
#include "engine/net/HttpClient.h"
#include "network/CustomHttpClient.h"
#include "tests/support/TempFolder.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

/// A loopback socket that takes connections and never answers; it has no thread of its own that the exit could
/// catch half-way.
class SilentListener
{
public:
    SilentListener() : m_socket(socket(AF_INET, SOCK_STREAM, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (m_socket < 0 || bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            listen(m_socket, kBacklog) != 0 || getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length))
            throw std::runtime_error("no loopback socket");
        m_url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/stall";
    }
    /// Waits for the next client to connect.
    void accept() const { ::accept(m_socket, nullptr, nullptr); }
    const std::string& url() const { return m_url; }

private:
    static constexpr int kBacklog = 8;
    int m_socket;
    std::string m_url;
};

/// Leaves the process while every kind of request hangs on a server that never answers: the clients' threads must
/// stop and be joined without a fault, and the process must end.
void exitWithRequestsInFlight()
{
    const test::TempFolder folder;
    const SilentListener server;

    auto engineRequest = engine::make<engine::HttpRequest>();
    engineRequest->setUrl(server.url());
    engine::HttpClient::shared().send(engineRequest);
    auto ownRequest = engine::make<customNetwork::CustomHttpRequest>();
    ownRequest->setRequestType(customNetwork::CustomHttpRequest::Type::Get);
    ownRequest->setUrl(server.url().c_str());
    customNetwork::CustomHttpClient::getInstance()->send(ownRequest);
    MGF_Network::Http_download({server.url(), (folder.path() / "file").string()}, {}, {}, 0);

    for (int client = 0; client < 3; ++client)
        server.accept();
    std::exit(0);
}

TEST(ExitDeathTest, RequestsInFlightDoNotHoldUpOrCrashTheExit)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(exitWithRequestsInFlight(), ::testing::ExitedWithCode(0), "");
}

} // namespace
