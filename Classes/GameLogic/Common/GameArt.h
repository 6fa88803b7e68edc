#pragma once

#include <string>

/// Sheets that stay unloaded until a screen that draws from them opens, and are then kept; and the large pictures
/// that a screen about to open wants.
namespace GameArt {

/// The friends' pictures and the art of the friends dialogs and the mailbox.
inline constexpr const char* kFriendsSheet = "friends.plist";

/// Loads the sheet unless the frame is already known (from it, or from elsewhere); true when the frame is there.
bool ensureFrame(const std::string& frame, const std::string& sheet);
/// The friends' sheet, unless its faces are already known.
bool loadFriendsSheet();

/// The play screen's backdrop for the level at that map point ("play_bg_N.jpg").
std::string playBackground(int mapId);
/// Starts decoding that backdrop in the background, so that the level it belongs to opens without stopping for it:
/// for the dialogs that lead into a level.
void prefetchPlayBackground(int mapId);

} // namespace GameArt
