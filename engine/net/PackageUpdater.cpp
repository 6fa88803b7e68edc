#include "engine/net/PackageUpdater.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/net/Curl.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct CurlCleanup
{
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlHandle = std::unique_ptr<CURL, CurlCleanup>;

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::size_t appendText(char* data, std::size_t size, std::size_t count, void* target)
{
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::size_t writeFile(char* data, std::size_t size, std::size_t count, void* target)
{
    return std::fwrite(data, size, count, static_cast<std::FILE*>(target)) * size;
}

int logProgress(void* last, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    constexpr curl_off_t kPercent = 100;
    if (total <= 0)
        return 0;
    const int percent = static_cast<int>(done * kPercent / total);
    int& shown = *static_cast<int*>(last);
    if (percent != shown) {
        shown = percent;
        log("downloading... %d%%", percent);
    }
    return 0;
}

bool isSuccessStatus(CURL* curl)
{
    constexpr long kOk = 200;
    constexpr long kPastSuccess = 300;
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A file address has no status; a transfer that went through is enough there.
    return status == 0 || (status >= kOk && status < kPastSuccess);
}

CurlHandle makeTransfer(const std::string& url, int connectTimeout)
{
    ensureCurlReady();
    CurlHandle handle(curl_easy_init());
    if (!handle)
        return handle;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, static_cast<long>(connectTimeout));
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    return handle;
}

} // namespace

PackageUpdater::PackageUpdater(std::string packageUrl, std::string versionFileUrl, std::string storagePath)
    : m_packageUrl(std::move(packageUrl)), m_versionFileUrl(std::move(versionFileUrl)),
      m_storagePath(std::move(storagePath))
{
    if (!m_storagePath.empty() && m_storagePath.back() != '/')
        m_storagePath += '/';
}

std::int32_t PackageUpdater::hashOf(const std::string& text)
{
    // MurmurHash2, 32 bits, with the seed of the standard library's string hash.
    constexpr std::uint32_t kMultiplier = 0x5bd1e995;
    constexpr int kShift = 24;
    constexpr std::uint32_t kSeed = 0xc70f6907U;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t length = text.size();
    std::uint32_t hash = kSeed ^ static_cast<std::uint32_t>(length);
    while (length >= 4) {
        std::uint32_t k = 0;
        std::memcpy(&k, bytes, 4);
        k *= kMultiplier;
        k ^= k >> kShift;
        k *= kMultiplier;
        hash = (hash * kMultiplier) ^ k;
        bytes += 4;
        length -= 4;
    }
    switch (length) {
    case 3: hash ^= static_cast<std::uint32_t>(bytes[2]) << 16; [[fallthrough]];
    case 2: hash ^= static_cast<std::uint32_t>(bytes[1]) << 8; [[fallthrough]];
    case 1:
        hash ^= bytes[0];
        hash *= kMultiplier;
        break;
    default: break;
    }
    hash ^= hash >> 13;
    hash *= kMultiplier;
    hash ^= hash >> 15;
    return static_cast<std::int32_t>(hash);
}

std::string PackageUpdater::currentVersionKey() const
{
    return kCurrentVersionKey + std::to_string(hashOf(m_packageUrl));
}

std::string PackageUpdater::downloadedVersionKey() const
{
    return kDownloadedVersionKey + std::to_string(hashOf(m_packageUrl));
}

std::string PackageUpdater::getStoredVersion() const
{
    return Settings::instance().getString(currentVersionKey());
}

std::string PackageUpdater::getDownloadedVersion() const
{
    return Settings::instance().getString(downloadedVersionKey());
}

void PackageUpdater::deleteVersion()
{
    Settings::instance().setString(currentVersionKey(), "");
}

bool PackageUpdater::adoptAppliedPackage(const std::string& storagePath)
{
    std::string folder = storagePath;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    if (folder.empty() || !files::readFile(folder + kAppliedMark))
        return false;
    files::addSearchPath(folder, true);
    return true;
}

bool PackageUpdater::fetchVersion(long& error)
{
    const CurlHandle handle = makeTransfer(m_versionFileUrl, m_connectTimeout);
    if (!handle) {
        error = CURLE_FAILED_INIT;
        return false;
    }
    std::string text;
    curl_easy_setopt(handle.get(), CURLOPT_WRITEFUNCTION, appendText);
    curl_easy_setopt(handle.get(), CURLOPT_WRITEDATA, &text);
    // The check holds up the start, so a server that answers slowly must not hold it for long.
    curl_easy_setopt(handle.get(), CURLOPT_TIMEOUT, static_cast<long>(kVersionTimeout));
    const CURLcode code = curl_easy_perform(handle.get());
    error = code;
    if (code != CURLE_OK || !isSuccessStatus(handle.get()))
        return false;
    m_version = text;
    return true;
}

bool PackageUpdater::downloadPackage()
{
    const std::string partial = temporaryPath() + ".part";
    const CurlHandle handle = makeTransfer(m_packageUrl, m_connectTimeout);
    std::unique_ptr<std::FILE, FileCloser> file(handle ? std::fopen(partial.c_str(), "wb") : nullptr);
    if (!file) {
        logError("error when download package");
        return false;
    }
    int shown = -1;
    CURL* curl = handle.get();
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeFile);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, file.get());
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, logProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &shown);
    const bool ok = curl_easy_perform(curl) == CURLE_OK && isSuccessStatus(curl);
    const bool written = std::fflush(file.get()) == 0;
    file.reset();
    if (!ok || !written || std::rename(partial.c_str(), temporaryPath().c_str()) != 0) {
        files::removeAll(partial);
        logError("error when download package");
        return false;
    }
    log("succeed downloading package %s", m_packageUrl.c_str());
    return true;
}

void PackageUpdater::toMain(std::function<void()> function)
{
    Director::instance().runOnMain(std::move(function));
}

void PackageUpdater::tellError(PackageUpdaterDelegate::ErrorCode code)
{
    if (m_delegate)
        m_delegate->onError(static_cast<int>(code));
}

void PackageUpdater::tellSuccess()
{
    if (m_delegate)
        m_delegate->onSuccess();
}

void PackageUpdater::applySearchPath()
{
    files::addSearchPath(m_storagePath, true);
}

void PackageUpdater::markApplied()
{
    files::writeFileAtomically(m_storagePath + kAppliedMark, m_version);
}

} // namespace engine
