#pragma once

#include "platform/SocialUserData.h"

#include <string>
#include <vector>

// The one channel between the game and its host. Every message is an id (PlatMsgId) and one UTF-8 text. The
// senders run on the main thread; whatever the host sends is handed to the main thread before anything reads it.

// Senders ---------------------------------------------------------------------------------------------------------

void plat_msg_to_plat(int id, const std::string& payload);
void plat_msg_to_platEx(const std::string& plugin, const std::string& action, const std::string& json);
void plat_config_to_plat(const std::string& text);

// One message each. `service` names the social service; there is only one.
void plat_LoginToService(int service);
void plat_LogoutSocialService(int service);
void plat_GetFriendList(int service, bool invitable);
void plat_InviteFriends(int service, const std::vector<std::string>& ids, const std::string& inviteText);
void plat_PayToBuyCoin(const std::string& json);
void plat_RatingAlertDismiss(int n);
void plat_MailToSupport(const std::string& subject, const std::string& body, const std::string& recipient);
void plat_RemoveLocalNofification();
void plat_AddLocalNotification(const std::string& id, const std::string& body, long time, const std::string& type);

// What the bridge keeps of the host's reports ------------------------------------------------------------------------

/// Whether the host has a social session open.
bool plat_IsServiceAuthorized(int service);
/// The logged-in social user; never null, empty before the first successful login answer.
SocialUserData* plat_GetUserData(int service);
/// The device id, "" before the host has reported it.
const char* plat_getUUID();
/// The game is played upright.
bool plat_DeviceOrientation();

// What the host sends ------------------------------------------------------------------------------------------------

/// Takes one message from the host, on any thread: reads the id as C's atoi would and hands id and text to the
/// main thread, where they are dispatched at the next frame in the order they came.
void plat_receive(const std::string& id, const std::string& payload);
/// The first stage of dispatch, on the main thread: the bridge's own state and the social, store and rating
/// answers. The rest goes on to plat_msg_to_game.
void plat_msg_from_plat(int id, const std::string& payload);
/// The second stage: application information, the answers that become notifications, actions and sessions.
void plat_msg_to_game(int id, const std::string& payload);

// Helpers -----------------------------------------------------------------------------------------------------------

/// Every piece between separators, empty ones too: N separators give N+1 pieces. Clears `out` first.
void plat_splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out);
/// The text as a JSON string, in quotes, with the standard escapes.
std::string plat_jsonString(const std::string& text);
