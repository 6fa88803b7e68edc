#pragma once

// What a native host, such as the desktop program, uses in place of the Java host: it gives the game a table of
// functions that take the game's messages, and posts its own messages in. Texts are UTF-8, without NUL bytes.

extern "C" {

struct TillerhavenHost
{
    /// Handed back to every function below.
    void* context;
    /// A message of the game: its id and text.
    void (*message)(void* context, int id, const char* payload);
    /// A request to one of the host's plug-ins.
    void (*pluginMessage)(void* context, const char* plugin, const char* action, const char* json);
    /// A text for the host's configuration.
    void (*config)(void* context, const char* text);
};

/// Makes the host the game's transport; the table is copied. Null removes it.
void tillerhaven_set_host(const TillerhavenHost* host);
/// A message of the host, from any thread: the id as decimal text, and its text.
void tillerhaven_post_to_game(const char* id, const char* payload);

using TillerhavenSetHost = void (*)(const TillerhavenHost*);
using TillerhavenPostToGame = void (*)(const char*, const char*);
}
