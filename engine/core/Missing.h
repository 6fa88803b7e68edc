#pragma once

#include <functional>
#include <string_view>

namespace engine {

/// What the game asked for and did not get. The game skips such things in silence; the engine keeps a record, so
/// that tests can fail on a missing widget, frame, movement, sound or text.
enum class MissingKind
{
    File,
    Texture,
    Frame,
    Widget,
    Movement,
    Armature,
    Sound,
    Text,
    Font
};

const char* missingKindName(MissingKind kind);

void reportMissing(MissingKind kind, std::string_view name);

/// Receives every miss from now on; an empty handler undoes that. Misses are logged when verbose regardless.
using MissingHandler = std::function<void(MissingKind, std::string_view name)>;
void setMissingHandler(MissingHandler handler);

} // namespace engine
