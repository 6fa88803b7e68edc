/*
 * Maps names into the writable folder and reads and writes whole files through the engine's file
 * functions. The mapping functions answer "" for a relative name that climbs out, and the writers
 * and directory functions take "" as a refusal. file_put_contents maps its path and hands it to
 * writeWhole, which both replaces and appends by writing a complete file. file_trace also ends in
 * writeWhole but does not map its path, so traces stay outside that scheme.
 */
#include "MGF/Storage/MGF_IO.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <cstdarg>

namespace {

constexpr std::size_t kTraceLineLimit = 4092;

// Whether a relative name, read folder by folder, ever climbs above where it starts.
bool climbsOut(const std::string& name)
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(name, parts, "/");
    // The depth is tested after each part, not just at the end: "a/../b" goes 1, 0, 1 and passes,
    // while "a/../../b" reaches -1 and is refused even though it then descends again.
    int depth = 0;
    for (const auto& part : parts) {
        if (part == "..")
            --depth;
        else if (!part.empty() && part != ".")
            ++depth;
        if (depth < 0)
            return true;
    }
    return false;
}

std::string inFolder(const std::string& folder, const std::string& name)
{
    if (name.empty())
        return engine::files::writablePath() + folder;
    // The name is checked before the folder is put in front. Joined first, "game_tmp/../x" would
    // never drop below depth 0 and would pass although it leaves game_tmp.
    if (climbsOut(name))
        return {};
    return MGF_IO::file_get_writePath(folder + name);
}

bool replaces(const std::string& mode)
{
    return mode.starts_with('w');
}

bool appends(const std::string& mode)
{
    return mode.starts_with('a');
}

bool writeWhole(const std::string& target, const std::string& data, const std::string& mode)
{
    // The first letter of the mode decides, so "wb" acts as "w" and "a+" as "a"; a mode such as
    // "r" writes nothing.
    if (target.empty() || !(replaces(mode) || appends(mode)))
        return false;
    if (replaces(mode))
        return engine::files::writeFileAtomically(target, data);
    // Appending reads the old content, with a missing file counting as empty, and rewrites it with
    // the new data behind it. The cost of each append therefore grows with the file.
    return engine::files::writeFileAtomically(target, engine::files::readFile(target).value_or(std::string()) + data);
}

} // namespace

namespace MGF_IO {

std::string file_get_writePath(const std::string& name)
{
    const std::string writable = engine::files::writablePath();
    if (name.empty())
        return {};
    // Names that are already mapped pass unchanged, so mapping twice is harmless. The check for an
    // empty writable path matters because every string starts with "".
    if (name.starts_with('/') || (!writable.empty() && name.starts_with(writable)))
        return name;
    const std::string relative = name.starts_with("./") ? name.substr(2) : name;
    if (climbsOut(relative))
        return {};
    // Joined without a separator, so the writable path has to end with "/".
    return writable + relative;
}

std::string file_get_cfgPath(const std::string& name)
{
    return inFolder("game_cfg/", name);
}

std::string file_get_tmpPath(const std::string& name)
{
    return inFolder("game_tmp/", name);
}

std::string file_get_resPath(const std::string& name)
{
    return inFolder("game_res/", name);
}

std::string file_get_absolutePath(const std::string& name)
{
    return engine::files::fullPath(name);
}

bool file_exists(const std::string& path)
{
    if (engine::files::exists(path))
        return true;
    engine::log("not find file[%s]", path.c_str());
    return false;
}

std::string file_get_contents(const std::string& path, int offset, int length)
{
    const auto bytes = engine::files::readBytes(path);
    if (!bytes) {
        engine::log("Get data from file(%s) failed!", path.c_str());
        return {};
    }
    // A negative offset counts as 0. The check below keeps substr from throwing on a start past
    // the end, and substr itself shortens a long count: 10 bytes with offset 8 and length 5 give 2
    // bytes.
    const auto start = static_cast<std::size_t>(std::max(offset, 0));
    if (start >= bytes->size())
        return {};
    const std::size_t count = length < 0 ? std::string::npos : static_cast<std::size_t>(length);
    return bytes->substr(start, count);
}

bool file_get_lines(const std::string& path, std::vector<std::string>& lines)
{
    const std::string contents = file_get_contents(path);
    if (contents.empty())
        return false;
    const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
    // The scan starts inside a line, so a break as the very first byte yields one empty line. For
    // "a\r\n\nb\nc" the lines are "a" and "b"; "c" is not stored, since a line is added only on
    // reaching its break.
    bool betweenLines = false;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (betweenLines && !isBreak(contents[i])) {
            lineStart = i;
            betweenLines = false;
        } else if (!betweenLines && isBreak(contents[i])) {
            lines.push_back(contents.substr(lineStart, i - lineStart));
            betweenLines = true;
        }
    }
    return true;
}

bool file_put_contents(const std::string& path, const std::string& data, const std::string& mode)
{
    return writeWhole(file_get_writePath(path), data, mode);
}

bool file_put_contents(const std::string& path, const unsigned char* bytes, int size, const std::string& mode)
{
    // A size of 0 is accepted and, in a replacing mode, produces an empty file. The explicit
    // length below keeps zero bytes inside the data.
    if (!bytes || size < 0)
        return false;
    return file_put_contents(path, std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)),
                             mode);
}

void dir_create_writeDir(const std::string& name)
{
    const std::string path = file_get_writePath(name);
    if (!path.empty())
        engine::files::createDirectory(path);
}

void dir_remove_writeDir(const std::string& name)
{
    const std::string path = file_get_writePath(name);
    if (!path.empty())
        engine::files::removeAll(path);
}

void file_log(const std::string& path, const std::string& tag, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::string line = engine::formatList(format, arguments);
    va_end(arguments);
    // Cut before the line feed is added, so even a shortened line ends properly.
    if (line.size() > kTraceLineLimit)
        line.resize(kTraceLineLimit);
    line += "\n";
    file_trace(path, tag, line.c_str());
}

void file_trace(const std::string& path, const std::string&, const char* text)
{
    if (!text)
        return;
    std::string target = path;
    // "logs/run.txt" becomes "run.txt" and an absolute path stays whole; "logs/" leaves nothing
    // and is dropped below.
    if (!target.starts_with('/') && target.find('/') != std::string::npos)
        target = target.substr(target.rfind('/') + 1);
    if (target.empty())
        return;
    writeWhole(target, text, "a+");
}

} // namespace MGF_IO
