#pragma once

#include <string>

/// Sheets that stay unloaded until a screen that draws from them opens, and are then kept.
namespace GameArt {

/// The friends' pictures and the art of the friends dialogs and the mailbox.
inline constexpr const char* kFriendsSheet = "friends.plist";

/// Loads the sheet unless the frame is already known (from it, or from elsewhere); true when the frame is there.
bool ensureFrame(const std::string& frame, const std::string& sheet);
/// The friends' sheet, unless its faces are already known.
bool loadFriendsSheet();

} // namespace GameArt
