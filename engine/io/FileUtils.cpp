/*
 * Finds files by name in an ordered list of folders, reads them whole, and replaces them so that a
 * crash leaves the old bytes or the new. The writable folder and the search list are one
 * mutex-guarded state; callers get copies, so disk checks run without the lock. A read goes from
 * the name through fullPath to readFile. A write goes to a temporary beside its target, is flushed
 * and renamed, and then the folder is flushed. What a killed write leaves behind is known by its
 * name and deleted by removeUnfinishedWrites.
 */
#include "engine/io/FileUtils.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Files written by the game are private to its user, like the rest of its writable folder.
constexpr mode_t kNewFileMode = 0644;

struct State
{
    std::mutex mutex;
    std::string writable;
    std::vector<std::string> searchPaths;
};

// Built on first use and never deleted, so code that runs while the process shuts down can still
// take the lock.
State& state()
{
    static auto* instance = new State;
    return *instance;
}

// Lets a file name be appended directly: "res" becomes "res/", while "res/" stays. An empty path
// stays empty, because a lone "/" would mean the root folder.
std::string asFolder(std::string_view path)
{
    std::string folder(path);
    if (!folder.empty() && !folder.ends_with('/'))
        folder.push_back('/');
    return folder;
}

bool isAbsolute(std::string_view name)
{
    return name.starts_with('/');
}

// A name with a trailing "/" names a folder; any other name names a regular file.
bool holds(const std::string& path, bool folder)
{
    std::error_code error;
    // With an error code this does not throw; a path that is missing or cannot be examined matches
    // neither kind and gives false.
    const auto status = fs::status(path, error);
    return folder ? fs::is_directory(status) : fs::is_regular_file(status);
}

// What a write's temporary file has between its file's name and the six characters that make it unique.
constexpr const char* kUnfinishedMark = ".unfinished-";
// Must equal the number of X characters in the template of writeFileAtomically, or leftovers are
// no longer recognised.
constexpr std::size_t kUniqueCharacters = 6;

bool isUnfinishedWrite(const std::string& name)
{
    // In "save.json.unfinished-a1B2c3" the mark is at 9, and 9 + 12 + 6 is the full length of 27.
    // A name with nothing before the mark is refused.
    const std::size_t mark = name.rfind(kUnfinishedMark);
    return mark != std::string::npos && mark > 0 &&
           name.size() == mark + std::strlen(kUnfinishedMark) + kUniqueCharacters;
}

bool writeAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        // One call may take only part of the bytes, so the loop goes on with the rest. A call
        // interrupted by a signal is repeated; a result of zero counts as failure, which keeps the
        // loop from spinning.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The rename is only durable once the folder that holds the name is on the disk too.
void syncFolder(const std::string& folder)
{
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

mode_t modeFor(const std::string& path)
{
    struct stat existing
    {};
    // The mask drops the file type and keeps the permission bits, so a replaced file keeps its
    // mode.
    return ::stat(path.c_str(), &existing) == 0 ? (existing.st_mode & 07777) : kNewFileMode;
}

} // namespace

std::string writablePath()
{
    const std::lock_guard lock(state().mutex);
    return state().writable;
}

void setWritablePath(std::string_view folder)
{
    const std::lock_guard lock(state().mutex);
    state().writable = asFolder(folder);
}

std::vector<std::string> searchPaths()
{
    const std::lock_guard lock(state().mutex);
    return state().searchPaths;
}

void setSearchPaths(const std::vector<std::string>& folders)
{
    const std::lock_guard lock(state().mutex);
    state().searchPaths.clear();
    for (const auto& folder : folders) {
        std::string entry = asFolder(folder);
        // A repeated folder keeps its first place: "a", "b", "a/" gives "a/", "b/".
        if (std::ranges::find(state().searchPaths, entry) == state().searchPaths.end())
            state().searchPaths.push_back(std::move(entry));
    }
}

void addSearchPath(std::string_view folder, bool front)
{
    const std::lock_guard lock(state().mutex);
    auto& paths = state().searchPaths;
    std::string entry = asFolder(folder);
    const auto listed = std::ranges::find(paths, entry);
    if (listed != paths.end() && !front)
        return;
    if (listed != paths.end())
        paths.erase(listed);
    // The ends are taken afresh here, since the erase made the old iterator invalid. With "a/",
    // "b/" listed, adding "b" at the front gives "b/", "a/".
    paths.insert(front ? paths.begin() : paths.end(), std::move(entry));
}

std::string fullPath(std::string_view name)
{
    if (name.empty())
        return {};
    const bool folder = name.ends_with('/');
    // An absolute name comes back without a look at the disk; exists and readFile do that check
    // themselves.
    if (isAbsolute(name))
        return std::string(name);
    for (const auto& searchPath : searchPaths()) {
        std::string candidate = searchPath + std::string(name);
        if (holds(candidate, folder))
            return candidate;
    }
    return {};
}

bool exists(std::string_view name)
{
    if (name.empty())
        return false;
    const std::string path = isAbsolute(name) ? std::string(name) : fullPath(name);
    return !path.empty() && holds(path, name.ends_with('/'));
}

std::optional<std::string> readBytes(std::string_view name)
{
    if (name.empty() || name.ends_with('/'))
        return std::nullopt;
    const std::string path = fullPath(name);
    return path.empty() ? std::nullopt : readFile(path);
}

std::optional<std::string> readFile(std::string_view path)
{
    const std::string file(path);
    if (file.empty() || !holds(file, false))
        return std::nullopt;
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    // An empty file gives an empty string, which is distinct from no value.
    std::string bytes{std::istreambuf_iterator<char>(stream), {}};
    if (stream.bad())
        return std::nullopt;
    return bytes;
}

std::string readText(std::string_view name)
{
    return readBytes(name).value_or(std::string());
}

bool isDirectory(std::string_view path)
{
    return !path.empty() && holds(std::string(path), true);
}

bool createDirectory(std::string_view path)
{
    if (path.empty())
        return false;
    std::string folder(path);
    // Stops at one character so that "/" survives; "a/b//" becomes "a/b".
    while (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    if (::mkdir(folder.c_str(), 0777) == 0)
        return true;
    // A regular file of that name also gives EEXIST, so the kind has to be checked.
    return errno == EEXIST && isDirectory(folder);
}

bool removeAll(std::string_view path)
{
    if (path.empty())
        return true;
    std::error_code error;
    // A path that does not exist is no error here, so removing it twice succeeds both times.
    fs::remove_all(fs::path(path), error);
    return !error;
}

bool writeFileAtomically(std::string_view path, std::string_view bytes)
{
    if (path.empty() || path.ends_with('/'))
        return false;
    const std::string target(path);
    const auto slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);

    // It lies beside the target because a rename cannot cross file systems. mkostemp fills in the
    // X characters in place, so this string then holds the real name.
    std::string temporary = target + kUnfinishedMark + "XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        log("cannot write %s: %s", target.c_str(), std::strerror(errno));
        return false;
    }
    // The bytes must be on the disk before the rename, or a crash could leave the new name on
    // incomplete content.
    bool written =
        ::fchmod(descriptor, modeFor(target)) == 0 && writeAll(descriptor, bytes) && ::fsync(descriptor) == 0;
    // The close stands first so that it runs even when an earlier step failed.
    written = (::close(descriptor) == 0) && written;
    if (written && ::rename(temporary.c_str(), target.c_str()) == 0) {
        syncFolder(folder);
        return true;
    }
    log("cannot write %s: %s", target.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
}

bool moveFile(std::string_view from, std::string_view to)
{
    if (from.empty() || to.empty())
        return false;
    const std::string source(from), target(to);
    if (::rename(source.c_str(), target.c_str()) != 0) {
        log("cannot move %s to %s: %s", source.c_str(), target.c_str(), std::strerror(errno));
        return false;
    }
    const auto slash = target.rfind('/');
    // One flush covers both names, as they share a folder.
    syncFolder(slash == std::string::npos ? std::string() : target.substr(0, slash + 1));
    return true;
}

// A leftover looks the same as the temporary of a write in progress, so call this while nothing is
// being written below the folder.
int removeUnfinishedWrites(const std::filesystem::path& folder)
{
    std::error_code error;
    int removed = 0;
    for (auto entry = std::filesystem::recursive_directory_iterator(folder, error);
         !error && entry != std::filesystem::recursive_directory_iterator(); entry.increment(error)) {
        if (entry->is_regular_file(error) && isUnfinishedWrite(entry->path().filename().string()) &&
            std::filesystem::remove(entry->path(), error))
            ++removed;
    }
    if (removed > 0)
        log("removed %d unfinished writes from %s", removed, folder.c_str());
    return removed;
}

} // namespace engine::files
