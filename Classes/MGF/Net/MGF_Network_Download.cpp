#include "MGF/Net/MGF_Network.h"

#include "MGF/Net/MGF_Network_Downloading_Info.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/net/Curl.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Record = engine::Ptr<MGF_Network::Downloading_Info>;

/// Gives up on a transfer slower than a byte a second for this long.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 5;
constexpr long kFirstSuccess = 200;
constexpr long kPastSuccess = 300;

/// The download threads. At exit they are told to stop and are waited for, so that none is cut off inside libcurl.
class DownloadThreads
{
public:
    ~DownloadThreads()
    {
        quitting = true;
        const std::lock_guard lock(m_mutex);
        for (auto& running : m_threads)
            running.thread.join();
    }

    template <typename Function>
    void start(Function function)
    {
        const std::lock_guard lock(m_mutex);
        joinFinished();
        auto done = std::make_shared<std::atomic<bool>>(false);
        m_threads.push_back({std::thread([function = std::move(function), done] {
                                 function();
                                 *done = true;
                             }),
                             done});
    }

    std::atomic<bool> quitting{false};

private:
    struct Running
    {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> done;
    };

    void joinFinished()
    {
        for (auto it = m_threads.begin(); it != m_threads.end();) {
            if (!*it->done) {
                ++it;
                continue;
            }
            it->thread.join();
            it = m_threads.erase(it);
        }
    }

    std::mutex m_mutex;
    std::list<Running> m_threads;
};

DownloadThreads& downloadThreads()
{
    static DownloadThreads threads;
    return threads;
}

std::size_t writeToFile(char* data, std::size_t size, std::size_t count, void* record)
{
    return std::fwrite(data, size, count, static_cast<MGF_Network::Downloading_Info*>(record)->m_pFile);
}

int reportProgress(void* pointer, curl_off_t total, curl_off_t downloaded, curl_off_t, curl_off_t)
{
    auto* record = static_cast<MGF_Network::Downloading_Info*>(pointer);
    if (downloadThreads().quitting)
        return 1;
    if (!record->m_onProgress)
        return 0;
    record->m_totalSize = static_cast<double>(total);
    const double previous = record->m_downloadedSize.exchange(static_cast<double>(downloaded));
    if (previous != static_cast<double>(downloaded))
        // The call reads the sizes when it runs, so it reports the latest.
        engine::Director::instance().runOnMain(
            [held = Record(record)] { held->m_onProgress(held->m_id, held->m_downloadedSize, held->m_totalSize); });
    return 0;
}

/// Closes the file first, so that the completion finds it whole.
void finish(const Record& record, int code)
{
    if (record->m_pFile) {
        std::fclose(record->m_pFile);
        record->m_pFile = nullptr;
    }
    record->m_code = code;
    engine::Director::instance().runOnMain([record] {
        if (record->m_onComplete)
            record->m_onComplete(record->m_id, record->m_code);
    });
}

int transfer(CURL* curl, const Record& record)
{
    curl_easy_setopt(curl, CURLOPT_URL, record->m_info.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeToFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, record.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, record.get());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, kLowSpeedBytes);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kLowSpeedSeconds);
    const CURLcode result = curl_easy_perform(curl);
    if (result != CURLE_OK)
        return result;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    return status >= kFirstSuccess && status < kPastSuccess ? MGF_Network::kDownloadOk : static_cast<int>(status);
}

void download(const Record& record)
{
    record->m_pFile = std::fopen(record->m_info.savePath.c_str(), "wb");
    if (!record->m_pFile) {
        engine::logError("can not create file %s", record->m_info.savePath.c_str());
        finish(record, MGF_Network::kDownloadFileError);
        return;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        engine::logError("can not init curl");
        finish(record, CURLE_FAILED_INIT);
        return;
    }
    const int code = transfer(curl, record);
    curl_easy_cleanup(curl);
    finish(record, code);
}

} // namespace

MGF_Network::Downloading_Info::~Downloading_Info()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

int MGF_Network::Http_download(const Download_Info& info, CompleteCallback onComplete, ProgressCallback onProgress,
                               int id)
{
    engine::ensureCurlReady();
    const auto record = engine::make<Downloading_Info>(info, std::move(onComplete), std::move(onProgress), id);
    downloadThreads().start([record] { download(record); });
    return 1;
}
