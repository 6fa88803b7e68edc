/*
 * Fetches the version text, downloads the package to disk and keeps the records and the mark that
 * go with it. The fetching steps block the calling thread, while the tell functions call the
 * delegate directly, so a worker has to reach them through `toMain`. A download grows under a
 * separate name and takes the temporary name, where unzipping looks for it, only when whole. The
 * mark left in the storage folder lets a later start adopt that folder without asking a server.
 */
#include "engine/net/PackageUpdater.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"
#include "engine/net/CurlTransfer.h"
#include "engine/scene/Director.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct FileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

/// Logs the share of the package that has come, each time it grows by a whole percent.
bool logProgress(int& shown, curl_off_t total, curl_off_t done)
{
    constexpr curl_off_t kPercent = 100;
    if (total <= 0)
        return false;
    // With 512 of 2048 bytes come, 512 * 100 / 2048 gives 25. `shown` starts at -1 in
    // `downloadPackage`, so 0% is logged too.
    const int percent = static_cast<int>(done * kPercent / total);
    if (percent != shown) {
        shown = percent;
        log("downloading... %d%%", percent);
    }
    return false;
}

bool isSuccessStatus(const CurlTransfer& transfer)
{
    const long status = transfer.status();
    // A file address has no status; a transfer that went through is enough there.
    return status == 0 || CurlTransfer::isSuccessStatus(status);
}

/// The updater's addresses come from the game's own configuration and may name a file on the device.
bool setUpTransfer(CurlTransfer& transfer, const std::string& url, int connectTimeout, long totalSeconds,
                   CurlTransfer::Sink body, CurlTransfer::Progress progress = {})
{
    // The empty protocol list is what admits file addresses. CURLOPT_FAILONERROR turns a status of
    // 400 or more into a failed transfer, so that an error page is not taken for a version or a
    // package.
    const CurlTransfer::Settings settings{
        .url = url, .protocols = "", .connectSeconds = connectTimeout, .totalSeconds = totalSeconds};
    return transfer.setUp(settings, std::move(body), {}, std::move(progress)) &&
           transfer.setOption(CURLOPT_FOLLOWLOCATION, true) && transfer.setOption(CURLOPT_FAILONERROR, true);
}

} // namespace

PackageUpdater::PackageUpdater(std::string packageUrl, std::string versionFileUrl, std::string storagePath)
    : m_packageUrl(std::move(packageUrl)), m_versionFileUrl(std::move(versionFileUrl)),
      m_storagePath(std::move(storagePath))
{
    // Later paths are made by plain joining, so "data/pkg" becomes "data/pkg/". An empty path
    // stays empty, as a lone slash would name the root folder.
    if (!m_storagePath.empty() && m_storagePath.back() != '/')
        m_storagePath += '/';
}

// The result is part of the stored record keys, so a change to the constants or steps would lose
// track of versions already recorded. Six bytes go through one round of four and then cases 2 and
// 1; an empty text gets only the final mixing.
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
    // Values from 0x80000000 up come out negative, so a key can end in a minus sign and digits.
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

// Only the applied record is blanked; the downloaded record, the mark and the unpacked files stay.
void PackageUpdater::deleteVersion()
{
    Settings::instance().setString(currentVersionKey(), "");
}

bool PackageUpdater::adoptAppliedPackage(const std::string& storagePath)
{
    std::string folder = storagePath;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    // Only whether the mark can be read counts; the version written in it is not looked at.
    if (folder.empty() || !files::readFile(folder + kAppliedMark))
        return false;
    files::addSearchPath(folder, true);
    return true;
}

bool PackageUpdater::fetchVersion(long& error)
{
    CurlTransfer transfer;
    std::string text;
    const auto append = [&text](const char* data, std::size_t size) {
        text.append(data, size);
        return size;
    };
    // The check holds up the start, so a server that answers slowly must not hold it for long.
    if (!setUpTransfer(transfer, m_versionFileUrl, m_connectTimeout, static_cast<long>(kVersionTimeout), append)) {
        error = CURLE_FAILED_INIT;
        return false;
    }
    const CURLcode code = transfer.perform();
    error = code;
    if (code != CURLE_OK || !isSuccessStatus(transfer))
        return false;
    // Set only after a complete and successful answer, so a failed check keeps the version known
    // before.
    m_version = text;
    return true;
}

bool PackageUpdater::downloadPackage()
{
    const std::string partial = temporaryPath() + ".part";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    CurlTransfer transfer;
    int shown = -1;
    // A full disk makes fwrite return less than it was given, which libcurl takes as a failed
    // write and ends the transfer.
    const auto toFile = [&file](const char* data, std::size_t size) { return std::fwrite(data, 1, size, file.get()); };
    const auto progress = [&shown](curl_off_t total, curl_off_t done) { return logProgress(shown, total, done); };
    if (!file || !setUpTransfer(transfer, m_packageUrl, m_connectTimeout, 0, toFile, progress)) {
        file.reset();
        files::removeAll(partial);
        logError("error when download package");
        return false;
    }
    const bool ok = transfer.perform() == CURLE_OK && isSuccessStatus(transfer);
    // Flushed by hand because `FileCloser` ignores what fclose returns, and a failure to write the
    // last buffered bytes would go unnoticed.
    const bool written = std::fflush(file.get()) == 0;
    file.reset();
    // An earlier package under the temporary name stays until a whole one replaces it here.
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

// Call it only after `uncompress` has returned true, since `adoptAppliedPackage` goes by the mark
// alone. The text is the version from the last successful `fetchVersion`.
void PackageUpdater::markApplied()
{
    files::writeFileAtomically(m_storagePath + kAppliedMark, m_version);
}

} // namespace engine
