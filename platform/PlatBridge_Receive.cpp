#include "platform/PlatBridge.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "platform/PlatMsgId.h"
#include "platform/SDKManager.h"

#include <cstdlib>
#include <memory>

namespace {

constexpr const char* kListSeparator = "@_@";
/// A login answer holds id, name and picture.
constexpr std::size_t kUserPieces = 3;
constexpr const char* kLoginFailed = "0";

/// What the host has told of itself. Only the main thread reads or writes it.
struct BridgeState
{
    bool sessionOpen = false;
    SocialUserData user;
    std::string deviceId;
};

BridgeState& state()
{
    static BridgeState bridge;
    return bridge;
}

void onSessionState(const std::string& payload)
{
    state().sessionOpen = payload == "1";
    engine::log(state().sessionOpen ? "fb is login" : "fb is logout");
}

// A short answer would leave the record as it was and still report success, so that the game would take an old
// or empty user for the one who just logged in: it counts as a failure.
void onLogin(const std::string& payload)
{
    std::vector<std::string> pieces;
    plat_splitString(payload, kListSeparator, pieces);
    if (payload == kLoginFailed || pieces.size() < kUserPieces) {
        engine::log("fb is login false");
        game_LoginCallBack(false, nullptr);
        return;
    }
    engine::log("fb is login true");
    SocialUserData& user = state().user;
    user.id = pieces[0];
    user.name = pieces[1];
    user.picture = pieces[2];
    game_LoginCallBack(true, &user);
}

void onFriendList(const std::string& payload, bool invitable)
{
    std::vector<std::string> pieces;
    plat_splitString(payload, kListSeparator, pieces);
    if (pieces.size() == 1) {
        game_GetFriendListCallBack(false, invitable, {});
        return;
    }
    std::vector<std::unique_ptr<SocialUserData>> friends;
    for (std::size_t at = 0; at + kUserPieces <= pieces.size(); at += kUserPieces)
        friends.push_back(std::make_unique<SocialUserData>(SocialUserData{pieces[at], pieces[at + 1], pieces[at + 2]}));
    std::vector<SocialUserData*> list;
    list.reserve(friends.size());
    for (const auto& user : friends)
        list.push_back(user.get());
    // The records are valid only during the call; whoever keeps a friend copies it.
    game_GetFriendListCallBack(true, invitable, list);
}

void onInvite(const std::string& payload)
{
    if (payload == kLoginFailed) {
        game_InviteFriendCallBack(false, {});
        return;
    }
    std::vector<std::string> ids;
    plat_splitString(payload, ",", ids);
    ids.erase(ids.begin());
    const bool invited = !ids.empty();
    game_InviteFriendCallBack(invited, std::move(ids));
}

void onPurchase(const std::string& payload)
{
    const bool ok = !payload.empty() && payload.front() == '0';
    game_buyCoins(ok, payload.empty() ? std::string() : payload.substr(1));
}

} // namespace

bool plat_IsServiceAuthorized(int)
{
    return state().sessionOpen;
}

SocialUserData* plat_GetUserData(int)
{
    return &state().user;
}

const char* plat_getUUID()
{
    return state().deviceId.c_str();
}

void plat_receive(const std::string& id, const std::string& payload)
{
    const int number = std::atoi(id.c_str());
    engine::Director::instance().runOnMain([number, payload] { plat_msg_from_plat(number, payload); });
}

void plat_msg_from_plat(int id, const std::string& payload)
{
    switch (static_cast<PlatMsgId>(id)) {
    case PlatMsgId::DeviceId: state().deviceId = payload; break;
    case PlatMsgId::ShowRatingAlert: game_shouldShowRatingAlert(true); break;
    case PlatMsgId::PayToBuyCoin: onPurchase(payload); break;
    case PlatMsgId::VerifyPayValid: game_verifyPayCoins(true, payload); break;
    case PlatMsgId::VerifyPayInvalid: game_verifyPayCoins(false, payload); break;
    case PlatMsgId::SessionState: onSessionState(payload); break;
    case PlatMsgId::LoginToService: onLogin(payload); break;
    case PlatMsgId::GetFriendList: onFriendList(payload, false); break;
    case PlatMsgId::GetInviteFriendList: onFriendList(payload, true); break;
    case PlatMsgId::InviteFriends: onInvite(payload); break;
    default: plat_msg_to_game(id, payload); break;
    }
}
