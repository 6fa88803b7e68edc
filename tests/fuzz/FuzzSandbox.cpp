/*
 * Gives a fuzz process a folder tree of its own and sets up the engine around it. The tree is made
 * on first use, and the paths for saves and for content both derive from it. A target calls
 * prepare first, since that sends the engine's reads and writes to these folders, then puts its
 * input there with the write helpers. A rule that does not hold ends the process in require.
 */
#include "tests/fuzz/FuzzSandbox.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ReleasePool.h"
#include "engine/io/FileUtils.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {
namespace {

// A fixed moment, so that what depends on the date (lives, the free spin) does not change between two runs.
constexpr double kNow = 1800000000;
constexpr const char* kMemoryFolder = "/dev/shm";

const std::filesystem::path& root()
{
    static const std::filesystem::path path = [] {
        // In memory where the system has such a folder: every save is flushed to its disk, and a run saves often.
        const std::filesystem::path base =
            std::filesystem::is_directory(kMemoryFolder) ? kMemoryFolder : std::filesystem::temp_directory_path();
        auto made = base / ("tillerhaven-fuzz-" + std::to_string(getpid()));
        // Process ids are used again, so a folder of this name may remain from an earlier process.
        std::filesystem::remove_all(made);
        std::filesystem::create_directories(made / "write");
        std::filesystem::create_directories(made / "content");
        // Each process cleans up after itself when it ends normally; a crash leaves the folders for a look.
        std::atexit([] { std::filesystem::remove_all(root()); });
        return made;
    }();
    return path;
}

} // namespace

const std::string& folder()
{
    static const std::string path = (root() / "write").string() + "/";
    return path;
}

const std::string& contentFolder()
{
    static const std::string path = (root() / "content").string() + "/";
    return path;
}

void prepare()
{
    // The setup runs once per process, so FUZZ_LOG counts only as it stood at the first call.
    static const bool ready = [] {
        if (!std::getenv("FUZZ_LOG"))
            engine::setLogSink([](engine::LogLevel, std::string_view) {});
        engine::clock::setManual(kNow);
        engine::files::setWritablePath(folder());
        engine::files::setSearchPaths({contentFolder(), SOURCE_FOLDER "/resources/game/"});
        return true;
    }();
    (void)ready;
    // Done for each input, so that a notification queued by one is not delivered during the next.
    MGF_App::getInstance()->m_arrNotifyPending.clear();
    engine::ReleasePool::instance().drain();
}

void writeFile(const std::string& name, std::string_view bytes, bool masked)
{
    MGF_Ext_DataStream stream;
    stream.writeBytes(bytes.data(), static_cast<int>(bytes.size()));
    // Stopping here keeps a target from reading an older file in place of its input.
    require(stream.save(folder() + name, masked), "the sandbox takes files");
}

void writeContent(const std::string& name, std::string_view bytes)
{
    MGF_Ext_DataStream stream;
    stream.writeBytes(bytes.data(), static_cast<int>(bytes.size()));
    require(stream.save(contentFolder() + name, false), "the sandbox takes files");
}

void removeFile(const std::string& name)
{
    // With an error code given, remove does not throw when the system refuses, and an absent file
    // is no error.
    std::error_code ignored;
    std::filesystem::remove(folder() + name, ignored);
}

void removeContent(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(contentFolder() + name, ignored);
}

std::vector<std::string> split(std::string_view bytes, char separator, std::size_t count)
{
    std::vector<std::string> pieces;
    // One place is kept for the rest: with a count of 3, "a,b,c,d" gives "a", "b" and "c,d".
    while (pieces.size() + 1 < count) {
        const std::size_t at = bytes.find(separator);
        if (at == std::string_view::npos)
            break;
        pieces.emplace_back(bytes.substr(0, at));
        bytes.remove_prefix(at + 1);
    }
    pieces.emplace_back(bytes);
    // Fills up with empty pieces, so callers may index up to the count: "a" with a count of 2
    // gives "a" and "". A count of 0 gives an empty list.
    pieces.resize(count);
    return pieces;
}

void require(bool holds, const char* rule)
{
    if (holds)
        return;
    // Goes straight to stderr, as the log may be silenced. The abort makes the fuzzer count the
    // input as a crash.
    std::fprintf(stderr, "broken: %s\n", rule);
    std::abort();
}

} // namespace fuzz
