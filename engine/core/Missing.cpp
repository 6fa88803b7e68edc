/*
 * Reports each miss twice: to the debug log, then to the installed handler if there is one.
 * Threads share the handler under `g_mutex`.
 */
#include "engine/core/Missing.h"

#include "engine/core/Log.h"

#include <mutex>
#include <string>

namespace engine {
namespace {

std::mutex g_mutex;
MissingHandler g_handler;

} // namespace

const char* missingKindName(MissingKind kind)
{
    switch (kind) {
    case MissingKind::File: return "file";
    case MissingKind::Texture: return "texture";
    case MissingKind::Frame: return "frame";
    case MissingKind::Widget: return "widget";
    case MissingKind::Movement: return "movement";
    case MissingKind::Armature: return "armature";
    case MissingKind::Sound: return "sound";
    case MissingKind::Text: return "text";
    case MissingKind::Font: return "font";
    }
    return "thing";
}

void reportMissing(MissingKind kind, std::string_view name)
{
    // The precision bounds the read, because a view need not end in a null character.
    log("missing %s: %.*s", missingKindName(kind), static_cast<int>(name.size()), name.data());
    MissingHandler handler;
    {
        // The handler is copied under the lock and called after it, so it may itself report a miss
        // or change the handler without a deadlock.
        const std::lock_guard lock(g_mutex);
        handler = g_handler;
    }
    if (handler)
        handler(kind, name);
}

void setMissingHandler(MissingHandler handler)
{
    const std::lock_guard lock(g_mutex);
    g_handler = std::move(handler);
}

} // namespace engine
