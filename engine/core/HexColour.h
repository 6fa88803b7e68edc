#pragma once

#include "engine/core/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

/// The value of a hexadecimal digit, in either case; -1 for any other character.
int hexDigit(char c);

/// Reads "#RRGGBB", in either case, or, with alpha allowed, "#RRGGBBAA"; a colour without alpha is opaque.
/// Anything else is no colour.
std::optional<Color4B> parseHexColour(std::string_view text, bool withAlpha);

} // namespace engine
