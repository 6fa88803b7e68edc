/*
 * Sends requests through CustomNet to the fixture's backend and checks what arrives there and on
 * which thread the callback answers. Sending happens on helper threads or on the test's own, while
 * replies from the backend come back as the test steps the main loop. A Reply is filled by the
 * callback that recordInto makes for it, so a test waits for its call count before it reads the
 * other fields.
 */
#include "network/CustomNet.h"

#include "network/CustomHttpClient.h"
#include "tests/network/BackendFixture.h"

namespace {

class CustomNetTest : public test::BackendFixture
{
protected:
    // Runs before the base fixture's destructor, so the client goes while the fixture still
    // stands, and the next test begins with a new client.
    ~CustomNetTest() override { customNetwork::CustomHttpClient::destroyInstance(); }
};

TEST_F(CustomNetTest, SendsFromTheHostsThreadInOrderAndAnswersOnTheMainThread)
{
    CustomNet sender(0);
    Reply first, second, failed;
    std::thread host([&, toFirst = recordInto(first), toSecond = recordInto(second), toFailed = recordInto(failed)] {
        sender.httpSend("updateMoney", R"({"money":1})", toFirst);
        sender.httpSend("updateMoney", R"({"money":2})", toSecond);
        sender.httpSend("missing", R"({"pay":3})", toFailed);
    });
    host.join();
    // Waiting for the third reply is enough because answers come in sending order: the first two
    // must be there by then.
    ASSERT_TRUE(test::stepUntil([&] { return failed.calls > 0; }));

    EXPECT_TRUE(first.ok && first.onMainThread && second.ok && second.onMainThread);
    EXPECT_EQ(first.text, "reply to updateMoney");
    EXPECT_FALSE(failed.ok);
    EXPECT_TRUE(failed.onMainThread);
    EXPECT_EQ(failed.text, R"({"pay":3})");
    const auto arrived = arrivals();
    ASSERT_EQ(arrived.size(), 3u);
    EXPECT_EQ(arrived[0].body, R"({"money":1})");
    EXPECT_EQ(arrived[1].body, R"({"money":2})");
    EXPECT_EQ(arrived[0].path, "/functions/updateMoney");
    EXPECT_EQ(arrived[0].apiKey, "QtS2pjYpQgNcQtOqGj");
    EXPECT_EQ(arrived[0].userAgent, "blightacre");

    auto* client = customNetwork::CustomHttpClient::getInstance();
    EXPECT_EQ(client->getTimeoutForConnect(), CustomNet::kTimeoutSeconds);
    EXPECT_EQ(client->getTimeoutForRead(), CustomNet::kTimeoutSeconds);
}

TEST_F(CustomNetTest, AnUnknownChannelAnswersAtOnceOnTheCallingThread)
{
    // No stepping follows: the callback has already run inside httpSend, so the join alone makes
    // the reply readable.
    CustomNet sender(700);
    Reply reply;
    std::thread host([&, toReply = recordInto(reply)] { sender.httpSend("getFriend", "{}", toReply); });
    host.join();
    EXPECT_EQ(reply.calls, 1);
    EXPECT_FALSE(reply.ok);
    EXPECT_FALSE(reply.onMainThread);
    EXPECT_TRUE(arrivals().empty());
}

TEST_F(CustomNetTest, TheSharedSenderIsMadeOnceWhenTwoThreadsAskFirst)
{
    // Each thread writes a slot of its own, and both are joined before the slots are compared.
    CustomNet* seen[2] = {};
    std::thread a([&] { seen[0] = CustomNet::getInstance(); });
    std::thread b([&] { seen[1] = CustomNet::getInstance(); });
    a.join();
    b.join();
    EXPECT_EQ(seen[0], seen[1]);
    Reply reply;
    seen[0]->httpSend("ping", "{}", recordInto(reply));
    ASSERT_TRUE(test::stepUntil([&] { return reply.calls > 0; }));
    EXPECT_TRUE(reply.ok);
}

} // namespace
