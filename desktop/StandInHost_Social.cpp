// The social network, as the host's provider would answer for one player and a few made-up friends.

#include "desktop/StandInHost.h"

#include "backend/StandInFriends.h"
#include "desktop/HostFiles.h"
#include "desktop/PictureServer.h"
#include "platform/PlatMsgId.h"

#include <rapidjson/document.h>

#include <cstdlib>

namespace host {

namespace {

constexpr const char* kSeparator = "@_@";
constexpr const char* kSessionOpen = "1";
constexpr const char* kSessionClosed = "0";
constexpr const char* kFailed = "0";
/// An answer with separators and no friend in it: a list, empty.
constexpr const char* kNobody = "@_@";

/// Friends who play: the players the local back-end keeps, so that their scores, farms and answers are there.
std::vector<std::string> playerNames()
{
    std::vector<std::string> names;
    names.reserve(backend::kStandInFriends.size());
    for (const backend::StandInFriend& player : backend::kStandInFriends)
        names.emplace_back(player.name);
    return names;
}

/// Friends who could be invited: enough for every reward for invitations.
std::vector<std::string> invitableNames()
{
    static const char* const first[] = {"Ada", "Bram", "Cora", "Dell", "Esme", "Finn", "Gale", "Hugo", "Iris", "Jory"};
    static const char* const last[] = {"Barley", "Clover", "Flax", "Millet", "Sorrel"};
    std::vector<std::string> names;
    for (const char* surname : last)
        for (const char* name : first)
            names.push_back(std::string(name) + " " + surname);
    return names;
}

} // namespace

bool StandInHost::rememberedLogin() const
{
    return HostFiles(m_options.dataFolder).socialLogin();
}

void StandInHost::rememberLogin(bool loggedIn)
{
    HostFiles(m_options.dataFolder).setSocialLogin(loggedIn);
}

std::string StandInHost::user() const
{
    const char* login = std::getenv("USER");
    const std::string name = login && *login ? login : "Farmer";
    const std::string id = "player-" + m_deviceId.substr(0, 8);
    return id + kSeparator + name + kSeparator + (m_pictures ? m_pictures->urlOf(id) : "");
}

// The session opens before the user is named, as the provider's callbacks come.
void StandInHost::logIn()
{
    if (m_options.offline) {
        send(toInt(PlatMsgId::LoginToService), kFailed);
        return;
    }
    rememberLogin(true);
    send(toInt(PlatMsgId::SessionState), kSessionOpen);
    send(toInt(PlatMsgId::LoginToService), user());
}

void StandInHost::logOut()
{
    rememberLogin(false);
    send(toInt(PlatMsgId::SessionState), kSessionClosed);
}

std::string StandInHost::friendList(const std::vector<std::string>& names, const char* prefix) const
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string id = prefix + std::to_string(i + 1);
        if (!list.empty())
            list += kSeparator;
        list += id + kSeparator + names[i] + kSeparator + (m_pictures ? m_pictures->urlOf(id) : "");
    }
    return list.empty() ? kNobody : list;
}

void StandInHost::answerFriends(int id, bool invitable)
{
    if (m_options.offline || !rememberedLogin()) {
        send(id, kNobody);
        return;
    }
    send(id, invitable ? friendList(invitableNames(), "invitee-") : friendList(playerNames(), "friend-"));
}

// Everybody asked accepts. The answer's first field stands for the provider's request id.
void StandInHost::answerInvite(const rapidjson::Value& request)
{
    std::string friends;
    if (request.IsObject() && request.HasMember("friends") && request["friends"].IsString())
        friends = request["friends"].GetString();
    if (m_options.offline || friends.empty()) {
        send(toInt(PlatMsgId::InviteFriends), kFailed);
        return;
    }
    send(toInt(PlatMsgId::InviteFriends), "invite-request," + friends);
}

} // namespace host
