#pragma once

#include "engine/net/PackageUpdater.h"

/// The package updater split across two starts: early in a start the package that an earlier run downloaded is
/// applied before the game loads, and once the game is loading a newer package is looked for and downloaded for the
/// next start. The slow work runs on a worker thread; every result comes back on the main thread.
class GameAssetsManager : public engine::PackageUpdater
{
public:
    using engine::PackageUpdater::PackageUpdater;

    /// Applies the waiting package; the delegate hears success, or error 3 when there is none or it fails.
    void update_doUncompress();
    /// Reads the version file and, when it names a newer version, downloads the package in the background.
    void update_doDownloading();
    bool isRunning() const { return m_running; }

private:
    void doUncompress();
    void doDownloading();
    /// Whether the version file names nothing newer than the applied version.
    bool isUpToDate() const;
};
