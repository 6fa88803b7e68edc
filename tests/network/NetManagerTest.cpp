#include "network/NetManager.h"

#include "engine/net/HttpClient.h"
#include "tests/network/BackendFixture.h"
#include "tests/support/LogCapture.h"

namespace {

class NetManagerTest : public test::BackendFixture
{};

TEST_F(NetManagerTest, PostsTheBodyToTheActionWithTheChannelsHeaders)
{
    NetManager sender(0);
    Reply reply;
    sender.httpSend("getVersion", R"({"v":1})", recordInto(reply));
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
    EXPECT_EQ(arrived[0].apiKey, "QtR4wnZpXsBfLoYcHu");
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
    const Case cases[] = {
        {"silent", "{}", 1, true, ""},
        {"missing", R"({"a":1})", 1, false, R"({"a":1})"},
        {"created", R"({"b":2})", 1, false, R"({"b":2})"},
        {"missing", "", 0, false, ""},
    };
    std::vector<Reply> replies(std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        sender.httpSend(cases[i].action, cases[i].body, recordInto(replies[i]));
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
    ASSERT_TRUE(test::stepUntil([&] { return last.calls > 1; }));
}

TEST_F(NetManagerTest, AnUnknownChannelCallsBackAtOnceAndSendsNothing)
{
    NetManager sender(12);
    Reply reply;
    sender.httpSend("getVersion", "{}", recordInto(reply));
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
    EXPECT_FALSE(log.contains("QtR4wnZpXsBfLoYcHu"));
}

TEST_F(NetManagerTest, ReportsTheSharedClientsConnectTimeout)
{
    auto& client = engine::HttpClient::shared();
    EXPECT_FLOAT_EQ(NetManager::getInstance()->getTimeout(), engine::HttpClient::kDefaultConnectTimeout);
    client.setTimeoutForConnect(7);
    EXPECT_FLOAT_EQ(NetManager::getInstance()->getTimeout(), 7.f);
    client.setTimeoutForConnect(engine::HttpClient::kDefaultConnectTimeout);
}

} // namespace
