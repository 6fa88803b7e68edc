#pragma once

#include <optional>
#include <string>

namespace engine {

/// The whole of a file that the render layer reads, or nothing when it cannot be read. Paths are taken as given.
std::optional<std::string> readFileBytes(const std::string& path);

/// `name` beside the file `sibling`, when `name` is relative.
std::string besideFile(const std::string& sibling, const std::string& name);

} // namespace engine
