#pragma once

#include "engine/core/Ptr.h"
#include "network/CustomHttpRequest.h"
#include "network/CustomHttpResponse.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace customNetwork {

/// The game's own HTTP client: one worker thread performs queued requests strictly one after another over libcurl,
/// and each result goes back to the main thread, where its request's callback runs.
///
/// Any thread may send. The worker starts with the first send and sleeps while nothing is pending. Destroying the
/// client aborts the transfer in flight, waits for its threads, and drops what is pending or undelivered.
class CustomHttpClient
{
public:
    static constexpr int kDefaultConnectTimeout = 30;
    static constexpr int kDefaultReadTimeout = 60;
    /// The size of libcurl's error buffer.
    static constexpr std::size_t kErrorBufferSize = 256;
    using ErrorBuffer = std::array<char, kErrorBufferSize>;

    /// Made on first use; starts no thread. Any thread.
    static CustomHttpClient* getInstance();
    static void destroyInstance();

    virtual ~CustomHttpClient();
    CustomHttpClient(const CustomHttpClient&) = delete;
    CustomHttpClient& operator=(const CustomHttpClient&) = delete;

    /// Queues a request for the worker; null is ignored. Any thread.
    void send(CustomHttpRequest* request);
    /// Performs a request at once on a thread of its own, outside the queue; null is ignored. Any thread.
    void sendImmediate(CustomHttpRequest* request);
    /// Keeps cookies in `file`, or in "cookieFile.txt" in the writable folder for null.
    void enableCookies(const char* file);
    std::string getCookieFilename() const;
    /// A file of trusted certificate authorities in place of the system's.
    void setCertificateAuthorities(const std::string& file);
    std::string getCertificateAuthorities() const;

    int getTimeoutForConnect() const { return m_connectTimeout; }
    void setTimeoutForConnect(int seconds) { m_connectTimeout = seconds; }
    /// The limit, in seconds, of a whole transfer.
    int getTimeoutForRead() const { return m_readTimeout; }
    void setTimeoutForRead(int seconds) { m_readTimeout = seconds; }
    /// Set once the client is going away; transfers watch it to end early.
    const std::atomic<bool>& quitRequested() const { return m_quit; }

    /// Hands the oldest finished response to its callback. Main thread.
    void dispatchResponseCallbacks();

private:
    struct Immediate
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    CustomHttpClient() = default;
    void startWorker();
    void workerLoop();
    engine::Ptr<CustomHttpRequest> takePending();
    void sleepUntilPending();
    static void invokeCallback(CustomHttpClient* client, CustomHttpResponse* response);
    void joinFinishedImmediates();

    std::atomic<int> m_connectTimeout{kDefaultConnectTimeout};
    std::atomic<int> m_readTimeout{kDefaultReadTimeout};
    std::atomic<bool> m_quit{false};

    std::mutex m_startLock;
    std::thread m_worker;
    std::list<Immediate> m_immediates;

    std::mutex m_pendingRequestsLock;
    std::deque<engine::Ptr<CustomHttpRequest>> m_pendingRequests;
    std::mutex m_finishedResponsesLock;
    std::deque<engine::Ptr<CustomHttpResponse>> m_finishedResponses;
    std::mutex m_wakeLock;
    std::condition_variable m_wakeSignal;

    /// Only the worker writes into it.
    ErrorBuffer m_transferErrorText{};

    mutable std::mutex m_settingsLock;
    std::string m_cookieFile;
    std::string m_caFile;
};

} // namespace customNetwork
