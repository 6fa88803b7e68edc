/*
 * Filters the player's friends into lists for play, help and invitations, and carries an
 * invitation from the social service to its reward. The list getters append raw pointers whose
 * objects stay owned by userData->friends. inviteFriend hands ids to the social hook; its callback
 * pays the reward, reports the invited ids to the back-end, and the reply replaces inviteList.
 * That shared record then decides who can still be invited, so it has to be fetched once before
 * getCanInviteList can answer directly.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>

#include <algorithm>

namespace {

constexpr float kInviteWait = 10;

// Also false for a friend without friendData, so after a true result friendData->friendName can be
// read.
bool hasUserName(const Friend& f)
{
    return f.friendData && !f.friendData->friendName.empty();
}

std::string inviteText()
{
    const MGF_App* app = MGF_App::getInstance();
    // Without an app or a model the text is empty, and inviteFriend passes that empty text on.
    if (!app || !app->m_pModel)
        return {};
    std::string text = app->m_pModel->getStringRes("info_other", "fb_share", "");
    MGF_Helper::string_replace(text, app->m_appInfo.m_strAppName, "%gameName%");
    return text;
}

} // namespace

// Type and sender id have to match together, so a friend found under one message type still
// appears in the lists for the others. Messages without a sender are passed over.
bool GameData::wasMessaged(const Friend& f, int type) const
{
    return std::ranges::any_of(
        sendMessages, [&](const auto& m) { return m->messageType == type && m->sender && m->sender->id == f.id; });
}

// Appends to out without clearing it, as the other list getters do, so a caller that reuses a
// vector has to empty it first.
void GameData::getGameFriendList(std::vector<Friend*>& out) const
{
    for (const auto& f : userData->friends)
        if (f->isPlayer)
            out.push_back(f.get());
}

void GameData::getOtherFriendList(std::vector<Friend*>& out) const
{
    for (const auto& f : userData->friends)
        if (!f->isPlayer)
            out.push_back(f.get());
}

void GameData::getAskLifeFriendList(std::vector<Friend*>& out) const
{
    for (const auto& f : userData->friends)
        if (f->isPlayer && hasUserName(*f) && !wasMessaged(*f, kAskLife))
            out.push_back(f.get());
}

// isPlayer is not tested here, unlike in the ask list: a friend with a game name is enough.
void GameData::getCanSendLifeFriendList(std::vector<Friend*>& out) const
{
    for (const auto& f : userData->friends)
        if (hasUserName(*f) && !wasMessaged(*f, kSendLife))
            out.push_back(f.get());
}

// Needs only friendData, so a friend whose game name is empty still qualifies.
void GameData::getHelpBlockFriendList(std::vector<Friend*>& out) const
{
    for (const auto& f : userData->friends)
        if (f->friendData && !wasMessaged(*f, kAskHelp))
            out.push_back(f.get());
}

Friend* GameData::getFriendByUserName(const std::string& name) const
{
    const auto& friends = userData->friends;
    const auto found = std::ranges::find_if(
        friends, [&name](const auto& f) { return f->friendData && f->friendData->friendName == name; });
    return found == friends.end() ? nullptr : found->get();
}

// Turns a raw pointer from the lists back into shared ownership. f is only compared and not
// dereferenced, so a pointer that is no longer in the list gives nullptr.
std::shared_ptr<Friend> GameData::sharedFriend(const Friend* f) const
{
    const auto& friends = userData->friends;
    const auto found = std::ranges::find_if(friends, [f](const auto& known) { return known.get() == f; });
    return found == friends.end() ? nullptr : *found;
}

// Fills out at once only when the invite list has been loaded. Otherwise out stays as it was and a
// request goes out; notify_get_invite_list tells the caller when to ask again.
void GameData::getCanInviteList(std::vector<Friend*>& out)
{
    if (inviteListLoaded) {
        for (const auto& f : userData->friends)
            if (!f->isPlayer && std::ranges::find(inviteList, f->id) == inviteList.end())
                out.push_back(f.get());
        return;
    }
    // requestDoc is reused between requests, and SetObject drops the members of the last one.
    // Strings are copied through the allocator, so the document does not depend on the source
    // strings afterwards.
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    send("getInviteList", &GameData::NET_getInviteList);
    showWaitDlg(kInviteWait);
}

bool GameData::readInviteList(bool ok, const std::string& text)
{
    removeWaitDlg();
    if (!ok)
        return false;
    // An answer that arrived counts as loaded even if its text cannot be read; the list is then
    // empty and getCanInviteList does not ask again.
    inviteListLoaded = true;
    inviteList.clear();
    rapidjson::Document reply;
    // The order of the tests matters: RapidJSON's operator[] may only be used on an object that
    // has the member.
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() || !reply.HasMember("inviteList") ||
        !reply["inviteList"].IsArray())
        return false;
    const rapidjson::Value& list = reply["inviteList"];
    for (const auto& id : list.GetArray())
        if (id.IsString())
            inviteList.emplace_back(id.GetString());
    return true;
}

void GameData::NET_getInviteList(bool ok, const std::string& text)
{
    if (readInviteList(ok, text))
        post("notify_get_invite_list", "", true);
}

// Only refreshes inviteList. The outcome was already posted by CB_FB_inviteFriend, so nothing is
// announced here.
void GameData::NET_inviteFriend(bool ok, const std::string& text)
{
    readInviteList(ok, text);
}

void GameData::inviteFriend(const std::vector<Friend*>& friends)
{
    std::vector<std::string> ids;
    for (const Friend* f : friends)
        if (f && std::ranges::find(inviteList, f->id) == inviteList.end())
            ids.push_back(f->id);
    if (m_hooks.socialInvite) {
        // The callback holds its own engine::Ptr instead of a bare this, since the answer comes
        // later.
        const engine::Ptr<GameData> self = this;
        m_hooks.socialInvite(ids, inviteText(), [self](bool ok, const std::vector<std::string>& invited) {
            self->CB_FB_inviteFriend(ok, invited);
        });
    }
    eventCount("邀请好友", static_cast<int>(ids.size()));
    showWaitDlg(kInviteWait);
}

void GameData::CB_FB_inviteFriend(bool ok, const std::vector<std::string>& ids)
{
    // The social service answers late too: an ended game's player neither rewards, saves nor asks.
    if (m_ended)
        return;
    engine::log("CB_FB_inviteFriend");
    removeWaitDlg();
    engine::log("CB_FB_inviteFriend");
    if (ok && !ids.empty()) {
        // Read before the back-end's reply replaces the list. If the size is 3 and two ids come
        // back, the reward is asked for the step from 3 to 5.
        const int before = getInviteListSize();
        // Slot 0 is paid as beans and slot 1 as diamonds. If both stay 0, the payment, the save
        // and the reward notice are skipped.
        std::vector<int> reward{0, 0};
        ConfigData::getInstance()->getInviteReward(before, before + static_cast<int>(ids.size()), reward);
        if (reward[0] > 0 || reward[1] > 0) {
            if (reward[0] > 0) {
                AddBean(static_cast<unsigned>(reward[0]), true);
                created("豆子", "邀请好友", reward[0]);
            }
            if (reward[1] > 0) {
                AddMoney(static_cast<unsigned>(reward[1]), true);
                created("钻石", "邀请好友", reward[1]);
            }
            saveUserDataLocal();
            post("notify_invite_friend", MGF_Helper::string_joinInt(reward, "_"), true);
        }
        // Sent whether or not a reward was due, so that the reply can bring inviteList up to date.
        requestDoc.SetObject();
        auto& allocator = requestDoc.GetAllocator();
        rapidjson::Value list(rapidjson::kArrayType);
        for (const auto& id : ids)
            list.PushBack(rapidjson::Value(id.c_str(), allocator), allocator);
        requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
        requestDoc.AddMember("friendList", list, allocator);
        send("inviteFriend", &GameData::NET_inviteFriend);
    }
    engine::log("CB_FB_inviteFriend");
    post("notify_get_invite_result", ok ? "1" : "0", false);
    engine::log("CB_FB_inviteFriend");
}

void GameData::getFriendCheckpointData(int id, std::vector<CheckpointResult>& rows) const
{
    rows.clear();
    engine::log("好友个数:%d", static_cast<int>(userData->friends.size()));
    for (const auto& f : userData->friends) {
        if (!f->friendData)
            continue;
        for (const auto& level : f->friendData->checkPoints) {
            if (level->id != id)
                continue;
            rows.push_back({f->name, f->picture, id, level->score, f->id});
            engine::log("添加一个好友关卡数据:%s", f->name.c_str());
        }
    }
    // The player's own row needs a passed level, because the level being played also has a record.
    // Friends' rows are taken without that test.
    for (const auto& level : userData->checkPoints)
        if (level->id == id && level->pass)
            rows.push_back({socialName, socialPicture, id, level->score, socialId});
    // Stable, so equal scores keep their order: with friends at 500 and 300 and the player at 500,
    // the player comes second, behind the friend with the same score.
    std::ranges::stable_sort(rows, SortByScore);
}

// Has to stay a strict comparison: with >= two equal rows would each come before the other, which
// the sort does not allow.
bool GameData::SortByScore(const CheckpointResult& a, const CheckpointResult& b)
{
    return a.score > b.score;
}
