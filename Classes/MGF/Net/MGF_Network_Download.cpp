#include "MGF/Net/MGF_Network.h"

#include "MGF/Net/MGF_Network_Downloading_Info.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/net/Curl.h"
#include "engine/net/CurlTransfer.h"
#include "engine/scene/Director.h"

#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace {

using Record = engine::Ptr<MGF_Network::Downloading_Info>;

/// Gives up on a transfer slower than a byte a second for this long.
constexpr long kLowSpeedBytes = 1;
constexpr long kLowSpeedSeconds = 5;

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

/// True when the transfer is to end: the game is going away.
bool reportProgress(MGF_Network::Downloading_Info* record, curl_off_t total, curl_off_t downloaded)
{
    if (downloadThreads().quitting)
        return true;
    if (!record->m_onProgress)
        return false;
    record->m_totalSize = static_cast<double>(total);
    const double previous = record->m_downloadedSize.exchange(static_cast<double>(downloaded));
    if (previous != static_cast<double>(downloaded))
        // The call reads the sizes when it runs, so it reports the latest.
        engine::Director::instance().runOnMain(
            [held = Record(record)] { held->m_onProgress(held->m_id, held->m_downloadedSize, held->m_totalSize); });
    return false;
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

int transfer(const Record& record)
{
    engine::CurlTransfer transfer;
    const engine::CurlTransfer::Settings settings{
        .url = record->m_info.url,
        .lowSpeedBytes = kLowSpeedBytes,
        .lowSpeedSeconds = kLowSpeedSeconds,
    };
    MGF_Network::Downloading_Info* info = record.get();
    const auto toFile = [info](const char* data, std::size_t size) {
        return std::fwrite(data, 1, size, info->m_pFile);
    };
    const auto progress = [info](curl_off_t total, curl_off_t done) { return reportProgress(info, total, done); };
    if (!transfer.setUp(settings, toFile, {}, progress)) {
        engine::logError("can not init curl");
        return CURLE_FAILED_INIT;
    }
    if (const CURLcode result = transfer.perform(); result != CURLE_OK)
        return result;
    const long status = transfer.status();
    return engine::CurlTransfer::isSuccessStatus(status) ? MGF_Network::kDownloadOk : static_cast<int>(status);
}

void download(const Record& record)
{
    record->m_pFile = std::fopen(record->m_info.savePath.c_str(), "wb");
    if (!record->m_pFile) {
        engine::logError("can not create file %s", record->m_info.savePath.c_str());
        finish(record, MGF_Network::kDownloadFileError);
        return;
    }
    finish(record, transfer(record));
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
