/*
 * Sends requests through the client to loopback servers and checks what each completion received.
 * A test hands requests over with send, which keeps them in order, or sendNow, which goes past
 * that queue, and then waits in stepUntil for a completion to run. Completions write into Outcome
 * objects on the test's stack. Because queued requests finish in order, waiting for the last one
 * covers those before it. A Gate holds a server's handler so that a request can be caught in
 * flight.
 */
#include "engine/net/HttpClient.h"

#include "tests/support/LoopbackServer.h"
#include "tests/support/MainThread.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

/// What one completion saw.
struct Outcome
{
    // Stays false until a completion runs, which tells a request still pending or dropped from one
    // that failed.
    bool ran = false;
    bool onMainThread = false;
    bool succeeded = false;
    long status = 0;
    std::string body;
    std::string error;
};

// The completion keeps a reference to the outcome, so the outcome has to be declared before the
// client and outlive it.
engine::Ptr<HttpRequest> request(HttpRequest::Method method, const std::string& url, Outcome& outcome)
{
    auto made = engine::make<HttpRequest>();
    made->setMethod(method);
    made->setUrl(url);
    // The id is taken when the request is made, so this helper has to be called on the main thread
    // for onMainThread to mean what it says.
    made->setCompletion([&outcome, main = std::this_thread::get_id()](HttpClient&, HttpResponse& response) {
        // The values follow the order of Outcome's members. Three of them are bools in a row, so a
        // change of order there would still compile here and mix them up.
        outcome = {true,
                   std::this_thread::get_id() == main,
                   response.succeeded(),
                   response.status(),
                   response.body(),
                   response.error()};
    });
    return made;
}

/// Holds back a server's answer until opened; it opens itself before the server stops.
class Gate
{
public:
    ~Gate() { open(); }
    void open()
    {
        // Setting a promise twice throws, so only the first call gets through and the destructor
        // can follow an explicit open. The flag is a plain bool, which keeps open to one thread.
        if (!std::exchange(m_opened, true))
            m_promise.set_value();
    }
    /// What a handler waits on; held by value, it outlives the gate.
    std::shared_future<void> opened() const { return m_future; }

private:
    std::promise<void> m_promise;
    // Initialised from the promise, so it has to stay declared after it.
    std::shared_future<void> m_future = m_promise.get_future().share();
    bool m_opened = false;
};

TEST(HttpClient, SendsQueuedRequestsInOrderAndCompletesOnTheMainThread)
{
    test::LoopbackServer server;
    std::vector<std::string> seen; // only the server's one worker at a time touches it, by the client's order
    std::mutex seenMutex;
    server.server().Post("/echo", [&](const httplib::Request& in, httplib::Response& out) {
        const std::lock_guard lock(seenMutex);
        seen.push_back(in.get_header_value("X-First") + "|" + in.get_header_value("X-Second") + "|" + in.body);
        // The length keeps the zero byte in the middle: three letters, the zero and two letters
        // make 6. Without it the text would end at "got".
        out.set_content(std::string("got\0it", 6), "text/plain");
    });
    // The client is expected to follow this by itself, so the outcome holds the body of the second
    // address.
    server.server().Get("/moved", [](const httplib::Request&, httplib::Response& out) { out.set_redirect("/there"); });
    server.server().Get(
        "/there", [](const httplib::Request&, httplib::Response& out) { out.set_content("arrived", "text/plain"); });

    HttpClient client;
    Outcome first, second, redirected;
    auto post = request(HttpRequest::Method::Post, server.url("/echo"), first);
    post->setHeaders({"X-First:1", "X-Second: two"});
    post->setBody("{}");
    client.send(post);
    auto empty = request(HttpRequest::Method::Post, server.url("/echo"), second);
    client.send(empty);
    client.send(request(HttpRequest::Method::Get, server.url("/moved"), redirected));
    EXPECT_FALSE(first.ran) << "a completion never runs inside send";

    ASSERT_TRUE(test::stepUntil([&] { return redirected.ran; }));
    EXPECT_TRUE(first.ran && second.ran);
    EXPECT_TRUE(first.onMainThread && second.onMainThread && redirected.onMainThread);
    EXPECT_TRUE(first.succeeded);
    EXPECT_EQ(first.status, 200);
    EXPECT_EQ(first.body, std::string("got\0it", 6));
    EXPECT_EQ(redirected.body, "arrived");
    // The handler fills the list on a server thread, so reading it takes the lock too.
    const std::lock_guard lock(seenMutex);
    // The space after the second header's colon is not part of its value. The second request has
    // neither headers nor a body, so only the bars are left, which also shows that nothing of the
    // first request carried over to it.
    EXPECT_EQ(seen, (std::vector<std::string>{"1|two|{}", "||"}));
}

TEST(HttpClient, FailuresKeepTheirStatusBodyAndReason)
{
    test::LoopbackServer server;
    server.server().Get("/missing", [](const httplib::Request&, httplib::Response& out) {
        out.status = 404;
        out.set_content("no such page", "text/plain");
    });
    // Promises a hundred bytes and hangs up before the first.
    server.server().Get("/drop", [](const httplib::Request&, httplib::Response& out) {
        out.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
    });
    int closedPort = 0;
    {
        // This server ends with the block and leaves a port number on which nothing is expected to
        // listen, so a connection to it is refused.
        const test::LoopbackServer gone;
        closedPort = gone.port();
    }

    HttpClient client;
    Outcome missing, dropped, refused;
    client.send(request(HttpRequest::Method::Get, server.url("/missing"), missing));
    client.send(request(HttpRequest::Method::Get, server.url("/drop"), dropped));
    client.send(request(HttpRequest::Method::Get, "http://127.0.0.1:" + std::to_string(closedPort) + "/", refused));
    ASSERT_TRUE(test::stepUntil([&] { return refused.ran; }));

    EXPECT_FALSE(missing.succeeded);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");
    for (const Outcome* failed : {&dropped, &refused}) {
        EXPECT_TRUE(failed->ran && failed->onMainThread);
        EXPECT_FALSE(failed->succeeded);
        EXPECT_FALSE(failed->error.empty());
    }
    // No answer came at all, so there is no status to report. The dropped request is not held to
    // this, since its headers can arrive before its body breaks off.
    EXPECT_EQ(refused.status, HttpResponse::kNoStatus);
}

TEST(HttpClient, VerifiesTheServersCertificate)
{
    const test::TempFolder folder;
    const test::TestCertificates certificates(folder.path());
    test::LoopbackServer good(certificates.goodCertificate, certificates.goodKey);
    test::LoopbackServer selfSigned(certificates.selfSignedCertificate, certificates.selfSignedKey);
    for (auto* server : {&good, &selfSigned})
        server->server().Get(
            "/", [](const httplib::Request&, httplib::Response& out) { out.set_content("secret", "text/plain"); });

    HttpClient client;
    // One authority file serves all three requests; the two servers differ in the certificate they
    // show.
    client.setCertificateAuthorities(certificates.authority.string());
    Outcome trusted, untrusted, plainToTls;
    client.send(request(HttpRequest::Method::Get, good.url(), trusted));
    client.send(request(HttpRequest::Method::Get, selfSigned.url(), untrusted));
    // Plain HTTP sent to the port that speaks TLS: even a server with a good certificate gives no
    // usable answer this way.
    client.send(request(HttpRequest::Method::Get, "http://127.0.0.1:" + std::to_string(good.port()) + "/", plainToTls));
    ASSERT_TRUE(test::stepUntil([&] { return plainToTls.ran; }));

    EXPECT_TRUE(trusted.succeeded) << trusted.error;
    EXPECT_EQ(trusted.body, "secret");
    EXPECT_FALSE(untrusted.succeeded);
    EXPECT_TRUE(untrusted.body.empty());
    EXPECT_FALSE(untrusted.error.empty());
    EXPECT_FALSE(plainToTls.succeeded);
}

TEST(HttpClient, AStalledServerTimesOutWhileImmediateRequestsGoAhead)
{
    test::LoopbackServer server;
    // Declared after the server and so destroyed before it, which lets a waiting handler go before
    // the server is taken down.
    Gate gate;
    server.server().Get("/stall", [opened = gate.opened()](const httplib::Request&, httplib::Response& out) {
        // The wait has a limit so that a handler cannot hang for good, and the limit is far above
        // the client's read timeout of one second, so the client gives up first.
        opened.wait_for(std::chrono::seconds(60));
        out.set_content("late", "text/plain");
    });
    server.server().Get(
        "/quick", [](const httplib::Request&, httplib::Response& out) { out.set_content("quick", "text/plain"); });

    HttpClient client;
    client.setReadTimeout(1);
    Outcome stalled, quick;
    client.send(request(HttpRequest::Method::Get, server.url("/stall"), stalled));
    // The stalled request is at the head of the queue, and this one does not line up behind it.
    client.sendNow(request(HttpRequest::Method::Get, server.url("/quick"), quick));
    ASSERT_TRUE(test::stepUntil([&] { return quick.ran; }));
    EXPECT_EQ(quick.body, "quick");
    ASSERT_TRUE(test::stepUntil([&] { return stalled.ran; }));
    EXPECT_FALSE(stalled.succeeded);
    EXPECT_NE(stalled.error.find("timed out"), std::string::npos) << stalled.error;
}

TEST(HttpClient, GoingAwayAbortsRequestsInFlightAndDropsTheirCompletions)
{
    test::LoopbackServer server;
    Gate gate;
    std::promise<void> arrived;
    server.server().Get("/stall", [&arrived, opened = gate.opened()](const httplib::Request&, httplib::Response& out) {
        // A promise can be set only once, so this handler relies on the second request for the
        // same address staying in the queue behind the first.
        arrived.set_value();
        opened.wait_for(std::chrono::seconds(60));
        out.set_content("late", "text/plain");
    });

    // Declared outside the client's block, so a completion that did run late would still write
    // into living objects and be noticed below.
    Outcome stalled, queued, immediate;
    {
        HttpClient client;
        client.send(request(HttpRequest::Method::Get, server.url("/stall"), stalled));
        client.send(request(HttpRequest::Method::Get, server.url("/stall"), queued));
        // Waits until the server has the first request. The client then goes away with one request
        // in flight, one queued and one just sent.
        arrived.get_future().wait();
        client.sendNow(request(HttpRequest::Method::Get, server.url("/elsewhere"), immediate));
    }
    // A completion left over from the client would run on a later frame, so a few frames pass
    // before the check.
    for (int frame = 0; frame < 3; ++frame)
        engine::Director::instance().step(0);
    EXPECT_FALSE(stalled.ran || queued.ran || immediate.ran);
}

} // namespace
