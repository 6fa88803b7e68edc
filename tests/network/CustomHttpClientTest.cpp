/*
 * Drives the HTTP client against real loopback servers and checks what its callbacks report. A
 * test builds requests whose callbacks copy the response into an Outcome, sends them, and steps
 * the main loop until the awaited callback has run. Requests given to send finish in the order
 * they were sent, so waiting for the last one is enough to read them all. The client is a single
 * shared instance, which the fixture destroys after each test.
 */
#include "network/CustomHttpClient.h"

#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThread.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

using customNetwork::CustomHttpClient;
using customNetwork::CustomHttpRequest;
using customNetwork::CustomHttpResponse;
using Type = CustomHttpRequest::Type;

struct Outcome
{
    int calls = 0;
    bool onMainThread = false;
    bool succeeded = false;
    long code = 0;
    std::string body;
    std::string headers;
    std::string error;
};

// The callback writes through references, so the outcome, and the order list if given, must
// outlive the request. The calling thread is remembered as the main one, so call this from the
// test's own thread.
engine::Ptr<CustomHttpRequest> request(Type type, const std::string& url, Outcome& outcome,
                                       std::vector<std::string>* order = nullptr)
{
    auto made = engine::make<CustomHttpRequest>();
    made->setRequestType(type);
    made->setUrl(url.c_str());
    made->setResponseCallback(
        [&outcome, order, url, main = std::this_thread::get_id()](CustomHttpClient*, CustomHttpResponse* response) {
            const auto& data = *response->getResponseData();
            const auto& header = *response->getResponseHeader();
            // The new value is built in full before it is assigned, so calls + 1 still reads the
            // old count. Body and headers are copied into strings, so the checks can read them
            // after the callback has returned.
            outcome = {outcome.calls + 1,           std::this_thread::get_id() == main, response->isSucceed(),
                       response->getResponseCode(), {data.begin(), data.end()},         {header.begin(), header.end()},
                       response->getErrorBuffer()};
            // Notes the URL asked for, not the one a redirect led to.
            if (order)
                order->push_back(url);
        });
    return made;
}

class CustomHttpClientTest : public ::testing::Test
{
protected:
    CustomHttpClientTest()
    {
        server.server().Post("/echo", [this](const httplib::Request& in, httplib::Response& out) {
            // The handler runs on a server thread while the test reads the list on its own, hence
            // the lock on both sides.
            const std::lock_guard lock(m_mutex);
            posted.push_back(in.body);
            out.set_content("echo " + in.body, "text/plain");
        });
        server.server().Get("/moved", [](const httplib::Request&, httplib::Response& out) { out.set_redirect("/b"); });
        server.server().Post("/moved", [](const httplib::Request&, httplib::Response& out) { out.set_redirect("/b"); });
        server.server().Get("/b", [](const httplib::Request&, httplib::Response& out) { out.set_content("B", "x/y"); });
        server.server().Get("/missing", [](const httplib::Request&, httplib::Response& out) {
            out.status = 404;
            out.set_content("gone", "text/plain");
        });
        server.server().Get("/broken", [](const httplib::Request&, httplib::Response& out) {
            out.status = 500;
            out.set_content("oops", "text/plain");
        });
        server.server().Get("/cookie", [](const httplib::Request&, httplib::Response& out) {
            out.set_header("Set-Cookie", "farm=sown; Path=/");
            out.set_content("ok", "text/plain");
        });
    }
    // This body runs before the members are destroyed, so the client goes while the server and the
    // folder still exist, and the next test gets a new client.
    ~CustomHttpClientTest() override { CustomHttpClient::destroyInstance(); }

    CustomHttpClient& client() { return *CustomHttpClient::getInstance(); }

    std::string closedUrl()
    {
        // The URL is built before this local server is destroyed on return, so the caller gets a
        // well-formed address on which nothing listens any more.
        const test::LoopbackServer gone;
        return gone.url("/");
    }

    test::WritableFolder folder;
    test::LoopbackServer server;
    std::mutex m_mutex;
    std::vector<std::string> posted;
};

TEST_F(CustomHttpClientTest, PerformsRequestsInOrderAndCallsBackOnTheMainThread)
{
    std::vector<std::string> order;
    Outcome post, redirected, postRedirected;
    auto sent = request(Type::Post, server.url("/echo"), post, &order);
    sent->setRequestData("{}", 2);
    client().send(sent);
    client().send(request(Type::Get, server.url("/moved"), redirected, &order));
    client().send(request(Type::Post, server.url("/moved"), postRedirected, &order));
    ASSERT_TRUE(test::stepUntil([&] { return order.size() == 3; }));

    // "/moved" stands here twice, once for the GET that ended at "/b" and once for the POST that
    // did not.
    EXPECT_EQ(order, (std::vector<std::string>{server.url("/echo"), server.url("/moved"), server.url("/moved")}));
    EXPECT_TRUE(post.onMainThread && post.succeeded);
    EXPECT_EQ(post.code, 200);
    EXPECT_EQ(post.body, "echo {}");
    EXPECT_EQ(post.headers.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_EQ(redirected.body, "B");
    // Only GET and DELETE follow a redirect.
    EXPECT_FALSE(postRedirected.succeeded);
    EXPECT_EQ(postRedirected.code, 302);
    const std::lock_guard lock(m_mutex);
    EXPECT_EQ(posted, (std::vector<std::string>{"{}"}));
}

TEST_F(CustomHttpClientTest, FailuresCarryTheirStatusBodyAndMessage)
{
    const test::LogCapture log;
    Outcome missing, broken, refused, untyped;
    client().send(request(Type::Get, server.url("/missing"), missing));
    client().send(request(Type::Get, server.url("/broken"), broken));
    client().send(request(Type::Get, closedUrl(), refused));
    client().send(request(Type::NotSet, closedUrl(), untyped));
    // The untyped request went in last, so its callback means the other three have been answered
    // too.
    ASSERT_TRUE(test::stepUntil([&] { return untyped.calls > 0; }));

    EXPECT_FALSE(missing.succeeded);
    EXPECT_EQ(missing.code, 404);
    EXPECT_EQ(missing.body, "gone");
    EXPECT_EQ(missing.error, "");
    EXPECT_EQ(broken.code, 500);
    EXPECT_EQ(broken.body, "oops");
    // A 404 or 500 is a completed transfer as far as libcurl is concerned. The request counts as
    // failed, yet libcurl's own message is "No error" and the error buffer stays empty; only the
    // refused connection fills it.
    EXPECT_TRUE(log.contains("Curl curl_easy_getinfo failed: No error"));
    EXPECT_FALSE(refused.succeeded);
    EXPECT_EQ(refused.code, CustomHttpResponse::kNoStatus);
    EXPECT_FALSE(refused.error.empty());
    // A request of no type is no transfer at all.
    EXPECT_TRUE(untyped.succeeded);
    EXPECT_EQ(untyped.code, CustomHttpResponse::kNoStatus);
}

/// A listener called back through a member, as an engine object that the request keeps alive.
class Listener : public engine::Object
{
public:
    void answered(CustomHttpClient*, CustomHttpResponse* response) { codes.push_back(response->getResponseCode()); }
    std::vector<long> codes;
};

// One request has only a target and gets a 404, the other has both a target and a callback and
// gets a 200. The listener holding just 404 shows that the callback took the second answer alone.
TEST_F(CustomHttpClientTest, ATargetHearsOnlyWhenNoCallbackIsSet)
{
    const auto listener = engine::make<Listener>();
    // The cast turns a member of Listener into a member pointer of a base class, which may be
    // called only on an object that really is a Listener.
    const auto selector = static_cast<CustomHttpRequest::Selector>(&Listener::answered);
    auto byTarget = engine::make<CustomHttpRequest>();
    byTarget->setRequestType(Type::Get);
    byTarget->setUrl(server.url("/missing").c_str());
    byTarget->setResponseCallback(listener.get(), selector);
    Outcome byCallback;
    auto both = request(Type::Get, server.url("/b"), byCallback);
    both->setResponseCallback(listener.get(), selector);
    client().send(byTarget);
    client().send(both);
    ASSERT_TRUE(test::stepUntil([&] { return byCallback.calls > 0; }));

    EXPECT_EQ(listener->codes, (std::vector<long>{404}));
    EXPECT_EQ(byCallback.code, 200);
}

TEST_F(CustomHttpClientTest, CookiesGoToTheFileInTheWritableFolder)
{
    // A null name selects the default file, cookieFile.txt in the writable folder.
    client().enableCookies(nullptr);
    EXPECT_EQ(client().getCookieFilename(), folder.root() + "cookieFile.txt");
    Outcome outcome;
    client().send(request(Type::Get, server.url("/cookie"), outcome));
    ASSERT_TRUE(test::stepUntil([&] { return outcome.calls > 0; }));
    CustomHttpClient::destroyInstance(); // libcurl writes the jar as the handle goes; make sure it has gone
    // The jar separates its fields by tabs, so the cookie farm=sown appears as name, tab, value.
    EXPECT_NE(folder.read("cookieFile.txt").find("farm\tsown"), std::string::npos);
}

TEST_F(CustomHttpClientTest, VerifiesCertificatesAndGivesUpOnAStall)
{
    const test::TempFolder certificateFolder;
    const test::TestCertificates certificates(certificateFolder.path());
    test::LoopbackServer good(certificates.goodCertificate, certificates.goodKey);
    test::LoopbackServer selfSigned(certificates.selfSignedCertificate, certificates.selfSignedKey);
    std::promise<void> release;
    for (auto* tls : {&good, &selfSigned})
        tls->server().Get("/", [](const httplib::Request&, httplib::Response& out) { out.set_content("s", "t/p"); });
    server.server().Get("/stall",
                        [opened = release.get_future().share()](const httplib::Request&, httplib::Response& out) {
                            opened.wait_for(std::chrono::seconds(60));
                            out.set_content("late", "text/plain");
                        });

    client().setCertificateAuthorities(certificates.authority.string());
    // One second is far below the 60 the stalled handler may wait, so the client's limit is what
    // ends that transfer.
    client().setTimeoutForRead(1);
    Outcome trusted, untrusted, stalled;
    client().send(request(Type::Get, good.url(), trusted));
    client().send(request(Type::Get, selfSigned.url(), untrusted));
    client().send(request(Type::Get, server.url("/stall"), stalled));
    ASSERT_TRUE(test::stepUntil([&] { return stalled.calls > 0; }));
    release.set_value();

    EXPECT_TRUE(trusted.succeeded) << trusted.error;
    EXPECT_FALSE(untrusted.succeeded);
    EXPECT_FALSE(untrusted.error.empty());
    EXPECT_FALSE(stalled.succeeded);
    EXPECT_NE(stalled.error.find("timed out"), std::string::npos) << stalled.error;
}

TEST_F(CustomHttpClientTest, ImmediateRequestsPassAQueueThatIsStuck)
{
    std::promise<void> release;
    server.server().Get("/stall",
                        [opened = release.get_future().share()](const httplib::Request&, httplib::Response& out) {
                            opened.wait_for(std::chrono::seconds(60));
                            out.set_content("late", "text/plain");
                        });
    Outcome stalled, quick;
    client().send(request(Type::Get, server.url("/stall"), stalled));
    client().sendImmediate(request(Type::Get, server.url("/b"), quick));
    ASSERT_TRUE(test::stepUntil([&] { return quick.calls > 0; }));
    EXPECT_TRUE(quick.onMainThread);
    EXPECT_EQ(quick.body, "B");
    // Still zero: the quick answer came while the first request was held open, so it did not wait
    // its turn in the queue.
    EXPECT_EQ(stalled.calls, 0);
    release.set_value();
    ASSERT_TRUE(test::stepUntil([&] { return stalled.calls > 0; }));
    EXPECT_EQ(stalled.body, "late");
}

TEST_F(CustomHttpClientTest, GoingAwayWithRequestsInFlightDropsThemCleanly)
{
    std::promise<void> arrived;
    std::promise<void> release;
    server.server().Get(
        "/stall", [&arrived, opened = release.get_future().share()](const httplib::Request&, httplib::Response& out) {
            // A promise can be set only once, so this route may be asked only once in this test.
            arrived.set_value();
            opened.wait_for(std::chrono::seconds(60));
            out.set_content("late", "text/plain");
        });
    Outcome stalled, waiting;
    client().send(request(Type::Get, server.url("/stall"), stalled));
    client().send(request(Type::Get, server.url("/b"), waiting));
    // Waits until the first request is inside the handler, so that the client is destroyed with
    // one transfer under way and another sent behind it.
    arrived.get_future().wait();
    CustomHttpClient::destroyInstance();
    release.set_value();
    // Gives callbacks that were already handed to the main loop a few frames to run; one that did
    // would raise the sum above zero.
    for (int frame = 0; frame < 3; ++frame)
        engine::Director::instance().step(0);
    EXPECT_EQ(stalled.calls + waiting.calls, 0);

    // A new client starts afresh.
    Outcome after;
    // client() asks for the instance again, which creates a new one after the destruction above. A
    // reference kept from before would dangle.
    client().send(request(Type::Get, server.url("/b"), after));
    ASSERT_TRUE(test::stepUntil([&] { return after.calls > 0; }));
    EXPECT_EQ(after.body, "B");
}

} // namespace
