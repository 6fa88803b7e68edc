#pragma once

#include "engine/core/Ptr.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

/// HTTP and HTTPS over libcurl, off the main thread.
///
/// Queued requests run one at a time, in the order they were sent, on one worker thread; an immediate request gets a
/// thread of its own. Either way the request's completion runs later on the main thread, through
/// `Director::runOnMain`, never inside `send`, failures included. HTTPS verifies the server's chain and host name.
///
/// The game shares one client; tests may make their own. Destroying a client aborts what is in flight, waits for its
/// threads and drops every completion not yet run.
class HttpClient
{
public:
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;

    /// The client the whole game shares.
    static HttpClient& shared();

    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    /// Queues a request behind the others. Any thread; null is ignored.
    void send(HttpRequest* request);
    /// Runs a request at once on a thread of its own. Any thread; null is ignored.
    void sendNow(HttpRequest* request);

    /// Seconds to reach the server; taken by each transfer as it starts.
    void setConnectTimeout(int seconds) { m_connectTimeout = seconds; }
    int connectTimeout() const { return m_connectTimeout; }
    /// Seconds for a whole transfer, connecting included.
    void setReadTimeout(int seconds) { m_readTimeout = seconds; }
    int readTimeout() const { return m_readTimeout; }
    /// A file of trusted certificate authorities in place of the system's.
    void setCertificateAuthorities(const std::string& file);

private:
    struct Immediate
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void workerLoop();
    Ptr<HttpRequest> nextRequest();
    /// One transfer on the calling thread; fills the response.
    void perform(HttpResponse& response);
    void deliver(Ptr<HttpResponse> response);
    void joinFinishedImmediates();
    std::string certificateAuthorities();

    std::atomic<int> m_connectTimeout{kDefaultConnectTimeout};
    std::atomic<int> m_readTimeout{kDefaultReadTimeout};
    std::atomic<bool> m_quit{false};

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Ptr<HttpRequest>> m_pending;
    std::thread m_worker;
    std::list<Immediate> m_immediates;
    std::string m_caFile;

    /// Completions queued on the main thread hold this weakly, so that none runs after the client has gone.
    std::shared_ptr<HttpClient*> m_self;
    const std::weak_ptr<HttpClient*> m_weakSelf{m_self};
};

} // namespace engine
