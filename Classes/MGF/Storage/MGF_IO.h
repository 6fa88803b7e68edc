#pragma once

#include <string>
#include <vector>

/// File names and file access of the framework.
///
/// Short names map into the folder the game may write (W below). Three folders live in it: "game_cfg/" for data that
/// replaces or extends the packaged files (the level database among them), "game_tmp/" for cached pictures and
/// "game_res/", kept for resources. Every write replaces its file whole, so a crash never leaves half a file.
namespace MGF_IO {

/// The name mapped into W: "" for an empty name and for a relative name that climbs out of W; an absolute name, or
/// one already inside W, as it stands.
std::string file_get_writePath(const std::string& name);
/// A name inside one of the three folders; "" when it climbs out of that folder. An empty name gives the folder.
std::string file_get_cfgPath(const std::string& name);
std::string file_get_tmpPath(const std::string& name);
std::string file_get_resPath(const std::string& name);
/// The full path under which the search paths find `name`.
std::string file_get_absolutePath(const std::string& name);

/// Whether the search paths find `path`; a folder is named with a trailing "/". Logs a miss.
bool file_exists(const std::string& path);
/// Bytes of the file found through the search paths (a file in W is named by its full path); "" when it cannot be
/// read. A negative length reads to the end.
std::string file_get_contents(const std::string& path, int offset = 0, int length = -1);
/// Appends the file's lines. A run of line breaks is one break, and bytes after the last break form no line: the
/// shipped tables rely on both. False, with nothing appended, when the file gives no bytes.
bool file_get_lines(const std::string& path, std::vector<std::string>& lines);

/// Writes the file at the mapped `path`. Mode "w"/"wb" replaces it, "a"/"ab" adds to its end; either way the file is
/// replaced whole. False when nothing was written.
bool file_put_contents(const std::string& path, const std::string& data, const std::string& mode);
bool file_put_contents(const std::string& path, const unsigned char* bytes, int size, const std::string& mode);

/// Makes the last folder of the mapped `name`; its parent must exist.
void dir_create_writeDir(const std::string& name);
/// Removes the file or the folder tree at the mapped `name`.
void dir_remove_writeDir(const std::string& name);

/// Appends a printf-formatted line to a trace file. A relative path names a file in the working folder, by the part
/// after its last "/". `tag` is not written.
[[gnu::format(printf, 3, 4)]] void file_log(const std::string& path, const std::string& tag, const char* format, ...);
void file_trace(const std::string& path, const std::string& tag, const char* text);

} // namespace MGF_IO
