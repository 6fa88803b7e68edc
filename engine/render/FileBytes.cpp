/*
 * Reads whole files into strings and resolves names relative to another file's folder.
 */
#include "engine/render/FileBytes.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> readFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path))
        return std::nullopt;
    std::ostringstream bytes;
    // An empty file sets failbit on `bytes`, not `in`, so it gives an empty string, not nothing.
    bytes << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return std::move(bytes).str();
}

std::string besideFile(const std::string& sibling, const std::string& name)
{
    const std::filesystem::path path(name);
    if (path.is_absolute())
        return name;
    // "ui/a.fnt" and "a.png" give "ui/a.png".
    return (std::filesystem::path(sibling).parent_path() / path).string();
}

} // namespace engine
