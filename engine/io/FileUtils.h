#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where the game finds its files and where it may write.
///
/// Read-only content is found through an ordered list of search paths: the first folder that holds a name wins. The
/// one folder the game may write is set by the host (and by tests, to a throwaway folder). Every file the game writes
/// goes through `writeFileAtomically`, so that after a crash at any moment the file holds either its old bytes or its
/// new ones.
namespace files {

/// The folder the game may write, always ending in "/" (or empty while the host has set none).
std::string writablePath();
void setWritablePath(std::string_view folder);

/// Search paths, first hit wins. Each is kept with a trailing "/".
std::vector<std::string> searchPaths();
void setSearchPaths(const std::vector<std::string>& folders);
/// Adds a folder at the front (searched first; a listed folder moves there) or at the back (a listed folder stays).
void addSearchPath(std::string_view folder, bool front = false);

/// The full path under which `name` is found: an absolute name as it stands, a relative one joined to the first search
/// path that holds it. Empty when no search path holds it.
std::string fullPath(std::string_view name);

/// Whether `name` is found. A folder counts only when named with a trailing "/", so that a folder is never read as a
/// file.
bool exists(std::string_view name);

/// The whole file, found through `fullPath`; nothing when it cannot be found or read.
std::optional<std::string> readBytes(std::string_view name);
/// The whole file at `path` as it stands, a relative path taken from the working folder; no search.
std::optional<std::string> readFile(std::string_view path);
/// The same, as text; empty when the file cannot be read.
std::string readText(std::string_view name);

bool isDirectory(std::string_view path);
/// Makes the last folder of `path`; its parent must exist. True when the folder exists afterwards.
bool createDirectory(std::string_view path);
/// Removes a file, or a folder with everything in it. True when nothing lies at `path` afterwards.
bool removeAll(std::string_view path);

/// Replaces the file at `path` with `bytes`: writes a temporary file in the same folder, flushes it to the disk and
/// renames it over the old one. False, with the old file untouched, when any step fails.
bool writeFileAtomically(std::string_view path, std::string_view bytes);

/// Gives the file at `from` the name `to` in the same folder, replacing what was there, and makes the change durable.
/// Needs no room on the disk and no right to read the file. False, with both names as they were, when it fails.
bool moveFile(std::string_view from, std::string_view to);

/// Removes, in the folder and the folders below it, the temporary files of writes that a crash or a kill cut off
/// before their rename. Their files still hold the old bytes. How many it removed.
int removeUnfinishedWrites(const std::filesystem::path& folder);

} // namespace files
} // namespace engine
