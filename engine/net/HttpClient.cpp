/*
 * Takes requests from any thread, runs them off the main thread and, unless the client is closing,
 * hands each response back on the main thread. One mutex guards the queue, the certificate path
 * and the starting of threads; the worker sleeps on a condition variable until there is work or
 * the client closes. A response holds its request, so both live until the completion has run.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/Curl.h"
#include "engine/scene/Director.h"

namespace engine {

HttpClient& HttpClient::shared()
{
    // A static, not a leak: at exit it aborts what is in flight and joins its threads before libcurl goes away.
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() : m_self(std::make_shared<HttpClient*>(this))
{
    ensureCurlReady();
}

HttpClient::~HttpClient()
{
    // Once `m_self` has expired, completions already queued on the main thread find no client and
    // return.
    m_self.reset();
    {
        const std::lock_guard lock(m_mutex);
        m_quit = true;
        m_pending.clear();
    }
    m_wake.notify_all();
    // Joined without the lock, which running threads may still need: `nextRequest` and
    // `certificateAuthorities` both take it.
    if (m_worker.joinable())
        m_worker.join();
    for (auto& immediate : m_immediates)
        immediate.thread.join();
}

void HttpClient::send(HttpRequest* request)
{
    if (!request)
        return;
    {
        const std::lock_guard lock(m_mutex);
        if (m_quit)
            return;
        m_pending.emplace_back(request);
        // The worker starts with the first queued request; testing under the lock keeps two
        // senders from starting two.
        if (!m_worker.joinable())
            m_worker = std::thread([this] { workerLoop(); });
    }
    m_wake.notify_one();
}

void HttpClient::sendNow(HttpRequest* request)
{
    if (!request)
        return;
    const std::lock_guard lock(m_mutex);
    if (m_quit)
        return;
    joinFinishedImmediates();
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_immediates.push_back({std::thread([this, held = Ptr<HttpRequest>(request), done] {
                                auto response = make<HttpResponse>(held.get());
                                perform(*response);
                                deliver(std::move(response));
                                *done = true;
                            }),
                            done});
}

void HttpClient::setCertificateAuthorities(const std::string& file)
{
    const std::lock_guard lock(m_mutex);
    m_caFile = file;
}

std::string HttpClient::certificateAuthorities()
{
    const std::lock_guard lock(m_mutex);
    return m_caFile;
}

// The caller holds `m_mutex`, and an unfinished thread may still want it for
// `certificateAuthorities`, so waiting for one here could deadlock. Only threads whose flag is set
// are joined.
void HttpClient::joinFinishedImmediates()
{
    for (auto it = m_immediates.begin(); it != m_immediates.end();) {
        if (!*it->done) {
            ++it;
            continue;
        }
        it->thread.join();
        it = m_immediates.erase(it);
    }
}

Ptr<HttpRequest> HttpClient::nextRequest()
{
    std::unique_lock lock(m_mutex);
    m_wake.wait(lock, [this] { return m_quit || !m_pending.empty(); });
    if (m_quit)
        return nullptr;
    Ptr<HttpRequest> request = std::move(m_pending.front());
    m_pending.pop_front();
    return request;
}

void HttpClient::workerLoop()
{
    while (Ptr<HttpRequest> request = nextRequest()) {
        auto response = make<HttpResponse>(request.get());
        perform(*response);
        deliver(std::move(response));
    }
}

void HttpClient::deliver(Ptr<HttpResponse> response)
{
    if (m_quit)
        return;
    // Copies `m_weakSelf`, which does not change, rather than `m_self`, which the destructor may
    // be resetting on another thread.
    Director::instance().runOnMain([self = m_weakSelf, response = std::move(response)] {
        const auto client = self.lock();
        if (!client)
            return;
        const auto& completion = response->request()->getCompletion();
        if (completion)
            completion(**client, *response);
    });
}

} // namespace engine
