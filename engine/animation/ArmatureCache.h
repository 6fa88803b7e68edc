#pragma once

#include "engine/animation/ArmatureData.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

/// The armatures of loaded armature files, by armature name.
///
/// Armatures made from the cache share its data, so removing a file never disturbs an armature on screen: it plays
/// on with the data it was made from. Adding a file that is loaded already, or removing one that never was, does
/// nothing. An armature name that a later file brings again is replaced by it.
class ArmatureCache
{
public:
    static ArmatureCache& instance();
    ~ArmatureCache();

    /// Loads the file through the search paths, with the sheets it names. False, with one log line, for a missing
    /// or malformed file.
    bool addFile(const std::string& file);

    using Completion = std::function<void(bool loaded)>;
    /// Reads and checks the file on a worker thread; `done` runs on the main thread at a later frame, never inside
    /// this call, whether the file loads or not. The pictures of the sheets it names decode in the background too,
    /// and its armatures are there once they have come, just before `done` runs.
    void addFileAsync(const std::string& file, Completion done);

    /// Waits for the files being read in the background; their completions still wait for the main thread.
    void waitForLoads();

    /// Forgets the armatures that this file brought and no later file replaced.
    void removeFile(const std::string& file);
    bool isFileLoaded(const std::string& file) const;

    /// Null when no loaded file has it; this reports nothing.
    std::shared_ptr<const ArmatureData> getArmature(const std::string& name) const;
    /// Forgets every file.
    void clear();

private:
    ArmatureCache() = default;
    /// Reads and checks a file on any thread; null on failure, logged. `found` tells a missing file apart.
    static std::unique_ptr<ArmatureFileData> read(const std::string& file, bool& found);
    /// Loads the sheets and registers what was read, on the main thread.
    void install(const std::string& file, const ArmatureFileData& data);
    /// The same with the sheets' pictures decoded in the background; `then` runs once the armatures are registered.
    void installAsync(const std::string& file, std::shared_ptr<const ArmatureFileData> data,
                      std::function<void()> then);
    void registerArmatures(const std::string& file, const ArmatureFileData& data);

    struct Entry
    {
        std::shared_ptr<const ArmatureData> data;
        std::string file;
    };
    std::map<std::string, std::vector<std::string>, std::less<>> m_files; // file → the armature names it brought
    std::map<std::string, Entry, std::less<>> m_armatures;

    std::mutex m_workersMutex;
    std::vector<std::thread> m_workers;
};

} // namespace engine
