/*
 * Links the player to a Facebook account through m_hooks, signs in to the back-end with it and
 * fills the friend list. The manual login and the automatic one meet in FBLoginToServer, which
 * pays the connection reward, asks for both friend lists and sends the login; NET_FBLogin then
 * settles whose level progress counts. Friends who play are asked for one by one, and
 * friendRequestCount and friendReplyCount tell when the last answer is in. Hooks may be unset, and
 * the hook callbacks do nothing once m_ended is set.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

constexpr unsigned kConnectReward = 20;
constexpr float kSocialLoginWait = 30;

// What the social login's reply says of the back-end's copy of the levels.
constexpr int kMergeSameUser = 1;
constexpr int kUploadNewAccount = 2;
constexpr int kMergeOther = 3;
constexpr int kReplaceBound = 4;
constexpr int kReplaceOther = 5;

} // namespace

// Without the hook the player counts as not logged in.
bool GameData::isFBLogined() const
{
    return m_hooks.socialAuthorized && m_hooks.socialAuthorized();
}

void GameData::FBLogin()
{
    engine::log("手动登陆FB");
    if (!m_hooks.socialLogin)
        return;
    // The callback holds an engine::Ptr rather than a bare this, since the login may answer long
    // after this method has returned.
    const engine::Ptr<GameData> self = this;
    m_hooks.socialLogin([self](const SocialUserData* user, bool ok) { self->CB_FBLogin(user, ok); });
}

void GameData::CB_FBLogin(const SocialUserData* user, bool ok)
{
    if (m_ended)
        return;
    engine::log("连接FB:%d", ok ? 1 : 0);
    if (ok) {
        engine::log("手动登陆FB成功，使用FB数据连接后台Server");
        FBLoginToServer(user);
        showWaitDlg(kSocialLoginWait);
    }
    // Sent for success and failure alike. "1" means that Facebook accepted the login, not that the
    // back-end has answered.
    post("notify_fb_connect", ok ? "1" : "0", false);
}

// The automatic path: unlike CB_FBLogin it shows no wait dialog and posts no "notify_fb_connect".
void GameData::getFBServerData()
{
    engine::log("登陆游戏获取FB在外网上得数据");
    if (!isFBLogined())
        return;
    engine::log("FB默认登陆成功，使用FB数据连接后台Server");
    // Kept in a local so that the pointer passed below stays valid throughout the call.
    const std::optional<SocialUserData> user = m_hooks.socialUser ? m_hooks.socialUser() : std::nullopt;
    FBLoginToServer(user ? &*user : nullptr);
}

// A null user still earns the connection reward, but no friends are asked for and no login is
// sent.
void GameData::FBLoginToServer(const SocialUserData* user)
{
    getFBReward();
    if (!user)
        return;
    socialId = user->id;
    socialName = user->name;
    socialPicture = user->picture;
    const engine::Ptr<GameData> self = this;
    if (m_hooks.socialFriends)
        m_hooks.socialFriends([self](const auto& list, bool ok) { self->CB_FB_getFriendList(list, ok); });
    if (m_hooks.socialInviteFriends)
        m_hooks.socialInviteFriends([self](const auto& list, bool ok) { self->CB_FB_getInviteFriendList(list, ok); });
    engine::log("FB数据连接后台Server,FBID=%s,userName=%s", socialId.c_str(), userName.c_str());
    // Built after the friend hooks were called: one that answers at once runs CB_FB_getFriendList,
    // which fills the same requestDoc with its own requests.
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    const std::string device = m_hooks.deviceId ? m_hooks.deviceId() : std::string();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("fbId", rapidjson::Value(socialId.c_str(), allocator), allocator);
    requestDoc.AddMember("deviceNumber", rapidjson::Value(device.c_str(), allocator), allocator);
    send("FaceBook_Login", &GameData::NET_FBLogin);
}

void GameData::NET_FBLogin(bool ok, const std::string& text)
{
    removeWaitDlg();
    if (!ok) {
        engine::log("-----使用FB登陆服务器失败");
        return;
    }
    engine::log("-----FB登陆服务器成功:%s", text.c_str());
    // A body that is no JSON object reads as one without members: status 0, no mail, nothing to take over.
    rapidjson::Document reply;
    MGF_Helper::json_readFromString(text, reply);
    fbLoginStatus = MGF_Helper::json_readInt(reply, "FBStatus", 0);
    NeedUpdate = MGF_Helper::json_readInt(reply, "NeedUpdate", 0);
    messageNum = MGF_Helper::json_readInt(reply, "messageNum", 0);
    applyLoginLevels(reply, fbLoginStatus);
    saveUserDataLocal();
}

// Status 2 sends the local levels up whatever else the reply holds. With a level list, 1 and 3
// merge it into the local levels, 4 and 5 replace them with it, and any other status leaves them
// alone.
void GameData::applyLoginLevels(const rapidjson::Value& reply, int status)
{
    if (status == kUploadNewAccount)
        updateCheckpointToServer();
    if (!reply.IsObject() || !reply.HasMember("userData") || !reply["userData"].IsObject())
        return;
    const rapidjson::Value& user = reply["userData"];
    // An empty or absent name must not wipe the local one.
    if (const std::string name = MGF_Helper::json_readString(user, "userName", ""); !name.empty())
        userName = name;
    // Without a list the back-end has nothing to say about the levels.
    if (!user.HasMember("checkpoint") || !user["checkpoint"].IsArray())
        return;
    const rapidjson::Value& levels = user["checkpoint"];
    if (status == kMergeSameUser || status == kMergeOther)
        mergeCheckpointData(levels);
    else if (status == kReplaceBound || status == kReplaceOther)
        overwriteCheckpointData(levels);
    else
        return;
    // After a merge or a replacement the result goes back up, so that both sides hold the same
    // levels.
    updateCheckpointToServer();
}

// Pays once: socialRewardGot is part of the local save, so the reward is not repeated after a
// restart. True means it was paid by this call.
bool GameData::getFBReward()
{
    if (socialRewardGot)
        return false;
    AddMoney(kConnectReward, true);
    created("钻石", "Facebook连接奖励", kConnectReward);
    socialRewardGot = true;
    saveUserDataLocal();
    return true;
}

void GameData::FBLogout()
{
    post("notify_fb_disconnect", "", true);
    if (m_hooks.socialLogout)
        m_hooks.socialLogout();
}

// Rebuilds the friend list from the players among the friends and asks the back-end for each one's
// levels.
void GameData::CB_FB_getFriendList(const std::vector<SocialUserData>& list, bool ok)
{
    if (m_ended)
        return;
    if (!ok) {
        engine::log("-----获取FB好友失败");
        return;
    }
    auto& friends = userData->friends;
    friends.clear();
    friendReplyCount = 0;
    std::vector<std::string> asked;
    for (const auto& entry : list) {
        // The list was just cleared, so a match here is an id that came twice; it is updated and
        // not asked for again.
        if (Friend* known = getFriendByUUID(entry.id)) {
            known->isPlayer = true;
            known->name = entry.name;
            known->picture = entry.picture;
            continue;
        }
        auto added = std::make_shared<Friend>(Friend{entry.id, entry.name, true, entry.picture, nullptr});
        // NET_getFriendData fills this object and skips a friend without one, as those added from
        // the invite list are.
        added->friendData = std::make_unique<FriendData>();
        friends.push_back(added);
        asked.push_back(entry.id);
    }
    // The count is set before any request goes out, so that the last reply knows it is the last.
    friendRequestCount = static_cast<int>(asked.size());
    for (const auto& id : asked) {
        requestDoc.SetObject();
        requestDoc.AddMember("fbId", rapidjson::Value(id.c_str(), requestDoc.GetAllocator()),
                             requestDoc.GetAllocator());
        send("getFriend", &GameData::NET_getFriendData, true);
    }
}

// Adds to the list instead of rebuilding it. An id already there is kept and turned into a friend
// who does not play yet.
void GameData::CB_FB_getInviteFriendList(const std::vector<SocialUserData>& list, bool ok)
{
    if (m_ended)
        return;
    if (!ok)
        return;
    inviteFriendsLoaded = true;
    for (const auto& entry : list) {
        if (Friend* known = getFriendByUUID(entry.id)) {
            known->isPlayer = false;
            known->name = entry.name;
            known->picture = entry.picture;
        } else {
            userData->friends.push_back(
                std::make_shared<Friend>(Friend{entry.id, entry.name, false, entry.picture, nullptr}));
        }
    }
    post("notify_get_invite_friend", "", true);
}

void GameData::NET_getFriendData(bool ok, const std::string& text)
{
    engine::log("获取好友数据:%s", text.c_str());
    rapidjson::Document reply;
    if (!ok) {
        engine::log("==============================获取服务器好友数据失败");
    } else if (MGF_Helper::json_readFromString(text, reply) && reply.IsObject()) {
        // The reply names its friend, so answers may come in any order.
        Friend* found = getFriendByUUID(MGF_Helper::json_readString(reply, "friendFBId", ""));
        if (found && found->friendData && reply.HasMember("friendName")) {
            found->friendData->friendName = MGF_Helper::json_readString(reply, "friendName", "");
            if (reply.HasMember("checkpointData") && reply["checkpointData"].IsArray()) {
                const rapidjson::Value& levels = reply["checkpointData"];
                for (const auto& entry : levels.GetArray())
                    if (entry.IsString())
                        found->friendData->checkPoints.push_back(createFriendCheckpoint(entry.GetString()));
            }
        }
    }
    // Failed and unreadable replies count too, or the total would never be reached. With three
    // requests, of which the second fails, the count still runs 1, 2, 3 and the third reply posts
    // the notification.
    if (++friendReplyCount != friendRequestCount)
        return;
    engine::log("好友数据终于全部取完了");
    friendDataLoaded = true;
    post("notify_get_friend", "", true);
    removeWaitDlg();
}

// The pointer is borrowed from the list's shared_ptr, so it must not be kept past a rebuild of the
// list. Null when the id is unknown.
Friend* GameData::getFriendByUUID(const std::string& id) const
{
    const auto& friends = userData->friends;
    const auto found = std::ranges::find_if(friends, [&id](const auto& f) { return f->id == id; });
    return found == friends.end() ? nullptr : found->get();
}

// "12|3400|3" becomes level 12 with score 3400 and 3 stars; fields that are missing read as 0. The
// text has no field for pass, so a level listed for a friend counts as passed.
std::shared_ptr<CheckPoint> GameData::createFriendCheckpoint(const std::string& text) const
{
    std::vector<std::string> parts;
    MGF_Helper::string_split(text, parts, "|");
    auto level = std::make_shared<CheckPoint>();
    level->id = !parts.empty() ? MGF_Helper::string_atoi(parts[0], 0) : 0;
    level->score = parts.size() > 1 ? MGF_Helper::string_atoi(parts[1], 0) : 0;
    level->star = parts.size() > 2 ? MGF_Helper::string_atoi(parts[2], 0) : 0;
    level->pass = true;
    return level;
}
