#pragma once

#include "engine/app/LaunchOptions.h"

#include <filesystem>
#include <string>

namespace host {

/// Where the desktop host sends the game's back-end when nobody names another: the stand-in back-end's address,
/// which is also the one built into the game for its test channel.
inline constexpr const char* kBuiltInBackend = "http://localhost:8080/functions/";

struct HostOptions
{
    engine::LaunchOptions launch;
    /// The back-end the game reaches, as the host reports it.
    std::string backendUrl = kBuiltInBackend;
};

/// What to do after reading the flags.
struct FlagsResult
{
    /// Go on to start the game; otherwise end with `status`.
    bool start = false;
    int status = 0;
};

/// Reads the command line. Help and the version are printed here; a bad flag gets one line on the error stream.
FlagsResult parseFlags(int argc, char** argv, HostOptions& options);

/// Makes the folder if need be and makes sure that files can be written in it. False with the reason otherwise.
bool prepareDataFolder(const std::filesystem::path& folder, std::string& error);

/// $XDG_DATA_HOME/tillerhaven, or ~/.local/share/tillerhaven.
std::filesystem::path userDataFolder();

} // namespace host
