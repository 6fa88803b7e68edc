/*
 * Applies a package downloaded earlier and fetches the next one, with `m_running` letting one job
 * in at a time. Each public method claims the flag, prepares on the calling thread and hands over
 * to a detached worker. The worker posts its outcome through `toMain()`, where settings are
 * written and the delegate is told. The stored downloaded version links the two halves: a download
 * sets it, and applying the package clears it.
 */
#include "GameLogic/Menu/GameAssetsManager.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

#include <cstdlib>
#include <thread>

using Code = engine::PackageUpdaterDelegate::ErrorCode;

void GameAssetsManager::update_doUncompress()
{
    // `exchange` tests and sets in one step, so of two callers just one gets past; the other
    // returns without a word to the delegate.
    if (m_running.exchange(true))
        return;
    m_downloadedVersion = getDownloadedVersion();
    // The detached worker and the calls it posts use `this`, so the updater must outlive them.
    std::thread([this] { doUncompress(); }).detach();
}

void GameAssetsManager::doUncompress()
{
    if (m_downloadedVersion.empty()) {
        m_running = false;
        toMain([this] { tellError(Code::Uncompress); });
        return;
    }
    const bool ok = uncompress();
    // Cleared before the posted part runs, so `isRunning()` can be false while the result is still
    // waiting for the main thread.
    m_running = false;
    toMain([this, ok] {
        engine::Settings& settings = engine::Settings::instance();
        if (!ok) {
            // Forgotten, so that a later start downloads it again.
            settings.setString(downloadedVersionKey(), "");
            settings.flush();
            tellError(Code::Uncompress);
            return;
        }
        m_version = m_downloadedVersion;
        m_downloadedVersion.clear();
        // The applied version is recorded and flushed before the archive is deleted. A failed
        // delete is only logged, and the update still counts as a success.
        settings.setString(currentVersionKey(), m_version);
        settings.setString(downloadedVersionKey(), "");
        settings.flush();
        markApplied();
        applySearchPath();
        if (!engine::files::removeAll(temporaryPath()))
            engine::logError("can not remove downloaded zip file %s", temporaryPath().c_str());
        tellSuccess();
    });
}

bool GameAssetsManager::isUpToDate() const
{
    const std::string stored = getStoredVersion();
    // The string comparison catches equal versions whatever their form; the numeric one catches a
    // stored version that is ahead. Stored 1.5 against 1.4 is up to date, stored 1.4 against 1.5
    // is not.
    return stored == m_version || std::atof(stored.c_str()) > std::atof(m_version.c_str());
}

void GameAssetsManager::update_doDownloading()
{
    if (m_running.exchange(true))
        return;
    if (getVersionFileUrl().empty() || getPackageUrl().empty() || getPackageUrl().find(".zip") == std::string::npos) {
        engine::log("no version file url, or no package url, or the package is not a zip file");
        m_running = false;
        return;
    }
    long error = 0;
    // The version file is read on the calling thread; the worker is started only for the package
    // itself.
    if (!fetchVersion(error)) {
        engine::log("can not get version file content, error code is %d", static_cast<int>(error));
        tellError(Code::Network);
        m_running = false;
        return;
    }
    if (isUpToDate()) {
        engine::log("there is not new version");
        // Having nothing new is reported through the error path, yet the search path is still set
        // so that the package applied earlier stays in use.
        tellError(Code::NoNewVersion);
        applySearchPath();
        m_running = false;
        return;
    }
    engine::log("there is a new version: %s", m_version.c_str());
    m_downloadedVersion = getDownloadedVersion();
    std::thread([this] { doDownloading(); }).detach();
}

void GameAssetsManager::doDownloading()
{
    // A package already waiting to be applied stops another download, whatever its version.
    if (m_downloadedVersion == m_version || !m_downloadedVersion.empty() || !downloadPackage()) {
        m_running = false;
        return;
    }
    // Copied before the flag is released, so that the setting names the package just downloaded
    // even if another run changes `m_version` before the posted call is executed.
    const std::string version = m_version;
    m_running = false;
    toMain([this, version] {
        engine::Settings::instance().setString(downloadedVersionKey(), version);
        engine::Settings::instance().flush();
        tellSuccess();
    });
}
