/*
 * Checks the requests that NetManager sends and the replies it hands back, mostly against the
 * fixture's backend and once against a raw socket, where the header bytes can be read as they
 * came. A request goes out through httpSend, and its reply is delivered while stepUntil runs the
 * main loop; an unknown channel is the exception and answers inside the call. Settings and the
 * shared HttpClient outlast a single sender, so the tests that need another address set it before
 * they make theirs.
 */
#include "network/NetManager.h"

#include "engine/net/HttpClient.h"
#include "tests/network/BackendFixture.h"
#include "tests/support/LogCapture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

class NetManagerTest : public test::BackendFixture
{};

/// Takes one request on a loopback socket, keeps its bytes as they came, and answers 200.
class RawRequestCatcher
{
public:
    // The port in the address stays 0, so the system picks a free one and getsockname reads it
    // back. The thread starts last, since serveOne needs the listening socket.
    RawRequestCatcher()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        const bool listening = bind(m_socket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                               listen(m_socket, 1) == 0 &&
                               getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length) == 0;
        EXPECT_TRUE(listening) << "no loopback socket to catch the request on";
        m_port = ntohs(address.sin_port);
        m_thread = std::thread([this] { serveOne(); });
    }
    // The thread may already have been joined by request(), hence the check. The socket is closed
    // after the join because serveOne may still be waiting on it; with a listening socket that
    // wait ends when a client connects, so a test has to send its request.
    ~RawRequestCatcher()
    {
        if (m_thread.joinable())
            m_thread.join();
        close(m_socket);
    }
    std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(m_port) + "/fn/"; }
    /// The request's bytes; call after its reply has come back.
    const std::string& request()
    {
        // Ends the writing thread before its string is read. Call this once per catcher: a second
        // join on the same thread would throw.
        m_thread.join();
        return m_request;
    }

private:
    void serveOne()
    {
        const int client = accept(m_socket, nullptr, nullptr);
        char buffer[4096];
        // A request may come in several pieces, so the search runs over all the bytes so far. It
        // looks for the blank line after the headers followed by the body {}, which means that a
        // test using this catcher must send exactly that body; with another one the loop would go
        // on until the connection ends.
        while (m_request.find("\r\n\r\n{}") == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            m_request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
        send(client, reply.data(), reply.size(), 0);
        close(client);
    }

    int m_socket = socket(AF_INET, SOCK_STREAM, 0);
    int m_port = 0;
    std::string m_request;
    std::thread m_thread;
};

TEST_F(NetManagerTest, TheHeaderLinesGoOutInTheirOrderAsTheyStand)
{
    RawRequestCatcher catcher;
    // Channel 0 takes its address from this setting, so the request goes to the catcher and not to
    // the fixture's backend.
    engine::Settings::instance().setString("NetBaseUrl_0", catcher.baseUrl());
    NetManager sender(0);
    Reply reply;
    sender.httpSend("getVersion", "{}", recordInto(reply));
    ASSERT_TRUE(test::stepUntil([&] { return reply.calls > 0; }));
    EXPECT_EQ(reply.text, "ok");

    const std::string& sent = catcher.request();
    // Searching backwards from position 0 can match at the very start alone, so this tests a
    // prefix. The path is the base's /fn/ followed by the action.
    EXPECT_EQ(sent.rfind("POST /fn/getVersion HTTP/1.1\r\n", 0), 0u) << sent;
    // The line breaks at both ends make each search match a whole header line, including the
    // missing space after the colon.
    const auto contentType = sent.find("\r\nContent-Type:application/json\r\n");
    const auto appId = sent.find("\r\nX-Nimbra-AppId:e1f0a9d3c7b2e8f6a0c4d9b7\r\n");
    const auto apiKey = sent.find("\r\nX-Nimbra-APIKey:QtS2pjYpQgNcQtOqGj\r\n");
    const auto userAgent = sent.find("\r\nhttp_user_agent:blightacre\r\n");
    // A line that is not found gives npos, the largest value. For the first three lines that
    // breaks the order checks below, but a missing last line would pass them, so it needs this
    // check of its own.
    ASSERT_NE(userAgent, std::string::npos) << sent;
    EXPECT_LT(contentType, appId);
    EXPECT_LT(appId, apiKey);
    EXPECT_LT(apiKey, userAgent);
    EXPECT_TRUE(sent.ends_with("\r\n\r\n{}"));
}

TEST_F(NetManagerTest, PostsTheBodyToTheActionWithTheChannelsHeaders)
{
    NetManager sender(0);
    Reply reply;
    sender.httpSend("getVersion", R"({"v":1})", recordInto(reply));
    // httpSend has returned, but no reply can have been delivered yet: the main loop has not been
    // stepped.
    EXPECT_EQ(reply.calls, 0);
    ASSERT_TRUE(test::stepUntil([&] { return reply.calls > 0; }));

    EXPECT_TRUE(reply.ok);
    EXPECT_TRUE(reply.onMainThread);
    EXPECT_EQ(reply.text, "reply to getVersion");
    const auto arrived = arrivals();
    ASSERT_EQ(arrived.size(), 1u);
    EXPECT_EQ(arrived[0].path, "/functions/getVersion");
    EXPECT_EQ(arrived[0].body, R"({"v":1})");
    EXPECT_EQ(arrived[0].contentType, "application/json");
    EXPECT_EQ(arrived[0].appId, "e1f0a9d3c7b2e8f6a0c4d9b7");
    EXPECT_EQ(arrived[0].apiKey, "QtS2pjYpQgNcQtOqGj");
    EXPECT_EQ(arrived[0].userAgent, "blightacre");
    EXPECT_EQ(sender.getServerHostName(), server.url("/functions/"));
}

TEST_F(NetManagerTest, OnlyStatus200SucceedsAndAFailureHandsBackWhatWasSent)
{
    NetManager sender(0);
    struct Case
    {
        const char* action;
        const char* body;
        int calls;
        bool ok;
        const char* text;
    };
    // A successful reply with no text is still a success. A failure returns the request's body as
    // its text, and the last row shows the exception: when that body is empty, the callback is not
    // called at all.
    const Case cases[] = {
        {"silent", "{}", 1, true, ""},
        {"missing", R"({"a":1})", 1, false, R"({"a":1})"},
        {"created", R"({"b":2})", 1, false, R"({"b":2})"},
        {"missing", "", 0, false, ""},
    };
    // Sized up front and never grown, because the callbacks write into these elements until the
    // replies have come.
    std::vector<Reply> replies(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        sender.httpSend(cases[i].action, cases[i].body, recordInto(replies[i]));
    // The fourth case never calls back, so there is nothing of its own to wait for. Once this
    // later request is answered, the earlier ones have had their turn.
    Reply last;
    sender.httpSend("ping", "{}", recordInto(last));
    ASSERT_TRUE(test::stepUntil([&] { return last.calls > 0; }));

    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(replies[i].calls, cases[i].calls);
        EXPECT_EQ(replies[i].ok, cases[i].ok);
        EXPECT_EQ(replies[i].text, cases[i].text);
    }
    // An empty callback is never called, and nothing breaks for it.
    sender.httpSend("missing", "{}", {});
    sender.httpSend("ping", "{}", recordInto(last));
    // The count already stands at 1 from the first ping, so the second answer is the one that
    // makes it 2.
    ASSERT_TRUE(test::stepUntil([&] { return last.calls > 1; }));
}

TEST_F(NetManagerTest, AnUnknownChannelCallsBackAtOnceAndSendsNothing)
{
    NetManager sender(12);
    Reply reply;
    sender.httpSend("getVersion", "{}", recordInto(reply));
    // The callback ran during httpSend, with no step of the main loop. Its text is empty, unlike a
    // failed request's, which carries the body.
    EXPECT_EQ(reply.calls, 1);
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.text, "");
    sender.httpSend("getVersion", "{}", {});
    EXPECT_TRUE(arrivals().empty());
}

TEST_F(NetManagerTest, AnUnreachableServerFailsWithTheBodyAndTheKeyStaysOutOfTheLog)
{
    int closedPort = 0;
    {
        // Takes a real port and gives it up at the end of the block, so that nothing listens on it
        // when the request is sent.
        const test::LoopbackServer gone;
        closedPort = gone.port();
    }
    engine::Settings::instance().setString("NetBaseUrl_0", "http://127.0.0.1:" + std::to_string(closedPort) + "/f/");
    const test::LogCapture log;
    NetManager sender(0);
    Reply reply;
    sender.httpSend("userLogin", R"({"u":"x"})", recordInto(reply));
    ASSERT_TRUE(test::stepUntil([&] { return reply.calls > 0; }));
    EXPECT_FALSE(reply.ok);
    EXPECT_EQ(reply.text, R"({"u":"x"})");
    EXPECT_TRUE(log.contains("response failed，error buffer: "));
    EXPECT_FALSE(log.contains("QtS2pjYpQgNcQtOqGj"));
}

TEST_F(NetManagerTest, ReportsTheSharedClientsConnectTimeout)
{
    auto& client = engine::HttpClient::shared();
    EXPECT_FLOAT_EQ(NetManager::getInstance()->getTimeout(), engine::HttpClient::kDefaultConnectTimeout);
    client.setConnectTimeout(7);
    EXPECT_FLOAT_EQ(NetManager::getInstance()->getTimeout(), 7.f);
    // The client is shared by the whole process, so the default is put back for later tests. The
    // checks above are EXPECTs, which do not leave the test on failure, so this line is still
    // reached.
    client.setConnectTimeout(engine::HttpClient::kDefaultConnectTimeout);
}

} // namespace
