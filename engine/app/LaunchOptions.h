#pragma once

#include "engine/core/Geometry.h"

#include <filesystem>
#include <string>

namespace engine {

/// How the host wants the application started.
struct LaunchOptions
{
    /// The window's size in screen points; on a HiDPI screen it has more pixels than that. An empty size asks for an
    /// upright window as large as the screen comfortably holds.
    Size windowSize{540, 960};
    std::string title = "Tillerhaven";
    /// A locale name such as "zh_TW" in place of the device's; empty takes the device's.
    std::string locale;
    /// The game's packaged files, searched after the folders the game names itself; empty adds none.
    std::filesystem::path resourceFolder;
    /// Where the game writes what it keeps. Empty means the user's data folder.
    std::filesystem::path dataFolder;
    /// No window and no loop: the caller steps frames, as tests do. Pictures come from an offscreen context.
    bool headless = false;
    /// The debug log as well as errors.
    bool verbose = false;
    /// The back-end's base address in place of the one built in; empty keeps that.
    std::string backendUrl;
    /// Reach no back-end at all.
    bool offline = false;
    /// Headless, draws every frame into an offscreen context of the window's size, so that pictures can be taken.
    bool drawOffscreen = false;
};

} // namespace engine
