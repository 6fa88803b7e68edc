#pragma once

#include "MGF/Net/MGF_Network.h"
#include "engine/core/Object.h"

#include <atomic>
#include <cstdio>

/// One download in progress. The download's thread and each main-thread call it queues hold it.
class MGF_Network::Downloading_Info : public engine::Object
{
public:
    Downloading_Info(const Download_Info& info, CompleteCallback onComplete, ProgressCallback onProgress, int id)
        : m_onProgress(std::move(onProgress)), m_onComplete(std::move(onComplete)), m_id(id), m_info(info)
    {}
    ~Downloading_Info() override;

    /// The open save file; only the download's thread touches it.
    std::FILE* m_pFile = nullptr;
    const ProgressCallback m_onProgress;
    const CompleteCallback m_onComplete;
    const int m_id;
    int m_code = kDownloadOk;
    /// Written by the download's thread, read by the main thread's progress calls.
    std::atomic<double> m_totalSize{0};
    std::atomic<double> m_downloadedSize{0};
    const Download_Info m_info;
};
