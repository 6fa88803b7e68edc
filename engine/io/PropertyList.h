#pragma once

#include "engine/core/Value.h"

#include <string>
#include <string_view>

namespace engine {

/// Property lists: a map of values kept as a JSON object. Whole numbers read back as integers, others as doubles.
namespace propertyList {

/// The map that `text` holds; a text that is not a JSON object logs one line and gives an empty map.
ValueMap parse(std::string_view text);
/// The map in the file that the search paths find; an empty map, with one line logged, when it is missing or bad.
ValueMap readFile(std::string_view name);

/// The map as JSON text, indented for people to read.
std::string toText(const ValueMap& map);
/// Replaces the file at `path` with the map, atomically.
bool writeFile(std::string_view path, const ValueMap& map);

} // namespace propertyList
} // namespace engine
