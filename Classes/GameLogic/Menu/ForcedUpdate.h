#pragma once

#include <rapidjson/fwd.h>

#include <string>

/// The demand of the back-end that an old build be updated, as the version reply carries it, and the alert that then
/// stands over every screen with nothing but the way to the download.
namespace ForcedUpdate {

/// Above every dialog and prompt.
inline constexpr int kAlertZOrder = 100;

/// The body of the version request: the build's channel.
std::string versionRequestBody();
/// Takes "gameVersion" and "forceUpdate" into the player data; a member of another type counts as absent.
void readGameConfig(const rapidjson::Value& config);
/// An update is demanded and the remote version, read as a number, is above this build's.
bool applies();
/// Puts the alert on the root layer; its one button opens the download address and leaves it standing.
void showAlert();

} // namespace ForcedUpdate
