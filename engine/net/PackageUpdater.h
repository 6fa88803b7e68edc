#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

/// Told how a package step went. Every call comes on the main thread.
class PackageUpdaterDelegate
{
public:
    /// Why a step stopped.
    enum class ErrorCode
    {
        CreateFile = 0,
        Network = 1,
        NoNewVersion = 2,
        Uncompress = 3,
    };

    virtual ~PackageUpdaterDelegate() = default;
    virtual void onError(int code) = 0;
    virtual void onProgress(int percent) = 0;
    virtual void onSuccess() = 0;
};

/// Replaces content with a zip package from a server, without a new build of the game.
///
/// The server offers a package and a version file whose whole text is the newest version. The updater keeps two
/// records in the settings store, both keyed by a hash of the package's address: the version now applied, and the
/// version downloaded and waiting. It fetches the version file, downloads the package into one temporary file in
/// the storage folder, and unzips it into the storage folder, which then comes first among the search paths.
///
/// A package is unpacked beside the storage folder and moved in only when every entry has been read whole and its
/// checksum holds; an entry with an absolute path, a ".." step or a link is refused, and so is the package. The
/// folder of an applied package is marked, so that `adoptAppliedPackage` can put it first at every start, before
/// any server is asked.
class PackageUpdater
{
public:
    /// The name of the package while it is being downloaded and until it is applied, inside the storage folder.
    static constexpr const char* kTemporaryName = "package.zip.tmp";
    /// The mark left in the storage folder by an applied package.
    static constexpr const char* kAppliedMark = ".package-applied";
    static constexpr const char* kCurrentVersionKey = "current-version-code";
    static constexpr const char* kDownloadedVersionKey = "downloaded-version-code";
    /// Limit of a whole version-file request, connecting included, in seconds.
    static constexpr int kVersionTimeout = 10;

    PackageUpdater(std::string packageUrl, std::string versionFileUrl, std::string storagePath);
    virtual ~PackageUpdater() = default;
    PackageUpdater(const PackageUpdater&) = delete;
    PackageUpdater& operator=(const PackageUpdater&) = delete;

    /// Puts `storagePath` first among the search paths when an applied package left its mark there.
    static bool adoptAppliedPackage(const std::string& storagePath);
    /// The hash that keys the records: 32-bit MurmurHash2 of the text.
    static std::int32_t hashOf(const std::string& text);

    void setDelegate(PackageUpdaterDelegate* delegate) { m_delegate = delegate; }
    PackageUpdaterDelegate* getDelegate() const { return m_delegate; }
    void setConnectionTimeout(int seconds) { m_connectTimeout = seconds; }
    const std::string& getPackageUrl() const { return m_packageUrl; }
    const std::string& getVersionFileUrl() const { return m_versionFileUrl; }
    const std::string& getStoragePath() const { return m_storagePath; }

    /// The version of the last version check.
    const std::string& getVersion() const { return m_version; }
    std::string currentVersionKey() const;
    std::string downloadedVersionKey() const;
    std::string getStoredVersion() const;
    std::string getDownloadedVersion() const;
    /// Forgets the applied version.
    void deleteVersion();

protected:
    /// Fetches the version file on the calling thread into `m_version`; false, with curl's code, on failure.
    bool fetchVersion(long& error);
    /// Downloads the package into the temporary file on the calling thread. False when it fails; nothing partial is
    /// left under the temporary name.
    bool downloadPackage();
    /// Unzips the temporary file into the storage folder on the calling thread, staged and checked as above.
    bool uncompress();
    /// Runs on the main thread.
    void toMain(std::function<void()> function);
    void tellError(PackageUpdaterDelegate::ErrorCode code);
    void tellSuccess();
    /// Makes the storage folder the first search path.
    void applySearchPath();
    /// Leaves the mark of an applied package in the storage folder.
    void markApplied();
    std::string temporaryPath() const { return m_storagePath + kTemporaryName; }

    std::string m_version;
    std::string m_downloadedVersion;
    std::atomic<bool> m_running{false};

private:
    std::string m_packageUrl;
    std::string m_versionFileUrl;
    std::string m_storagePath;
    PackageUpdaterDelegate* m_delegate = nullptr;
    std::atomic<int> m_connectTimeout{3};
};

} // namespace engine
