#include "network/CustomHttpClient.h"

#include "engine/io/FileUtils.h"
#include "engine/net/Curl.h"
#include "engine/scene/Director.h"
#include "network/CURLRaii.h"

#include <cstdlib>

namespace customNetwork {
namespace {

constexpr const char* kCookieFileName = "cookieFile.txt";

std::mutex s_instanceLock;
std::atomic<CustomHttpClient*> s_instance{nullptr};

} // namespace

CustomHttpClient* CustomHttpClient::getInstance()
{
    if (CustomHttpClient* client = s_instance.load())
        return client;
    const std::lock_guard lock(s_instanceLock);
    if (!s_instance.load()) {
        engine::ensureCurlReady();
        s_instance = new CustomHttpClient();
        // Registered after libcurl's own set-up, so at exit the worker is stopped and joined before libcurl goes.
        static const bool stopsAtExit = std::atexit([] { destroyInstance(); }) == 0;
        (void)stopsAtExit;
    }
    return s_instance.load();
}

void CustomHttpClient::destroyInstance()
{
    const std::lock_guard lock(s_instanceLock);
    delete s_instance.exchange(nullptr);
}

CustomHttpClient::~CustomHttpClient()
{
    m_quit = true;
    {
        const std::lock_guard wake(m_wakeLock);
        m_wakeSignal.notify_all();
    }
    // Waiting here, rather than leaving the threads to finish alone, means none of them outlives what it uses.
    const std::lock_guard lock(m_startLock);
    if (m_worker.joinable())
        m_worker.join();
    for (auto& immediate : m_immediates)
        immediate.thread.join();
}

void CustomHttpClient::send(CustomHttpRequest* request)
{
    if (!request)
        return;
    startWorker();
    {
        const std::lock_guard lock(m_pendingRequestsLock);
        m_pendingRequests.emplace_back(request);
    }
    const std::lock_guard wake(m_wakeLock);
    m_wakeSignal.notify_one();
}

void CustomHttpClient::startWorker()
{
    const std::lock_guard lock(m_startLock);
    if (!m_worker.joinable() && !m_quit)
        m_worker = std::thread([this] { workerLoop(); });
}

void CustomHttpClient::sendImmediate(CustomHttpRequest* request)
{
    if (!request)
        return;
    const std::lock_guard lock(m_startLock);
    if (m_quit)
        return;
    joinFinishedImmediates();
    auto done = std::make_shared<std::atomic<bool>>(false);
    m_immediates.push_back({std::thread([this, held = engine::Ptr<CustomHttpRequest>(request), done] {
                                auto response = engine::make<CustomHttpResponse>(held.get());
                                ErrorBuffer error{};
                                performRequest(*this, *response, error.data());
                                if (!m_quit)
                                    engine::Director::instance().runOnMain(
                                        [response] { invokeCallback(s_instance.load(), response.get()); });
                                *done = true;
                            }),
                            done});
}

void CustomHttpClient::joinFinishedImmediates()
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

engine::Ptr<CustomHttpRequest> CustomHttpClient::takePending()
{
    const std::lock_guard lock(m_pendingRequestsLock);
    if (m_pendingRequests.empty())
        return nullptr;
    engine::Ptr<CustomHttpRequest> request = std::move(m_pendingRequests.front());
    m_pendingRequests.pop_front();
    return request;
}

void CustomHttpClient::sleepUntilPending()
{
    // A sender queues first and signals under the wake lock after, so a request that arrives while the worker is
    // deciding to sleep is seen by this check.
    std::unique_lock wake(m_wakeLock);
    m_wakeSignal.wait(wake, [this] {
        const std::lock_guard lock(m_pendingRequestsLock);
        return m_quit || !m_pendingRequests.empty();
    });
}

void CustomHttpClient::workerLoop()
{
    while (!m_quit) {
        const engine::Ptr<CustomHttpRequest> request = takePending();
        if (!request) {
            sleepUntilPending();
            continue;
        }
        auto response = engine::make<CustomHttpResponse>(request.get());
        m_transferErrorText.fill('\0');
        performRequest(*this, *response, m_transferErrorText.data());
        {
            const std::lock_guard lock(m_finishedResponsesLock);
            m_finishedResponses.push_back(response);
        }
        if (!m_quit)
            engine::Director::instance().runOnMain([] {
                if (CustomHttpClient* client = s_instance.load())
                    client->dispatchResponseCallbacks();
            });
    }
    {
        const std::lock_guard lock(m_pendingRequestsLock);
        m_pendingRequests.clear();
    }
    const std::lock_guard lock(m_finishedResponsesLock);
    m_finishedResponses.clear();
}

void CustomHttpClient::dispatchResponseCallbacks()
{
    engine::Ptr<CustomHttpResponse> response;
    {
        const std::lock_guard lock(m_finishedResponsesLock);
        if (m_finishedResponses.empty())
            return;
        response = std::move(m_finishedResponses.front());
        m_finishedResponses.pop_front();
    }
    invokeCallback(this, response.get());
}

void CustomHttpClient::invokeCallback(CustomHttpClient* client, CustomHttpResponse* response)
{
    const CustomHttpRequest& request = *response->getHttpRequest();
    if (const auto& callback = request.getCallback())
        callback(client, response);
    else if (request.getTarget() && request.getSelector())
        (request.getTarget()->*request.getSelector())(client, response);
}

void CustomHttpClient::enableCookies(const char* file)
{
    const std::lock_guard lock(m_settingsLock);
    m_cookieFile = file ? file : engine::files::writablePath() + kCookieFileName;
}

std::string CustomHttpClient::getCookieFilename() const
{
    const std::lock_guard lock(m_settingsLock);
    return m_cookieFile;
}

void CustomHttpClient::setCertificateAuthorities(const std::string& file)
{
    const std::lock_guard lock(m_settingsLock);
    m_caFile = file;
}

std::string CustomHttpClient::getCertificateAuthorities() const
{
    const std::lock_guard lock(m_settingsLock);
    return m_caFile;
}

} // namespace customNetwork
