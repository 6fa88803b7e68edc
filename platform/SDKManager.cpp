/*
 * Stores one callback per kind of social request and sends the request through the plat_ calls;
 * the game_ functions at the end look the callback up again when the host answers. The callback is
 * stored before the message goes out, so an answer that came during the call would already find
 * it. Nothing here clears a callback after use, so a second answer of the same kind calls it
 * again.
 */
#include "platform/SDKManager.h"

#include "engine/io/Settings.h"
#include "engine/scene/Director.h"
#include "platform/PlatBridge.h"

SDKManager* SDKManager::getInstance()
{
    // Lives as long as the process, like the host it speaks to.
    static SDKManager* instance = engine::makeLasting<SDKManager>();
    return instance;
}

SDKManager::SDKManager() : m_firstRating(engine::Settings::instance().getBool("isFirstRating", false)) {}

std::string SDKManager::getServiceName(SocialService service)
{
    return service == SocialService::Facebook ? "Facebook" : "";
}

bool SDKManager::isServiceAuthorized() const
{
    return plat_IsServiceAuthorized(m_service);
}

void SDKManager::loginToSocialService(LoginCallback callback)
{
    m_loginCallback = std::move(callback);
    plat_LoginToService(m_service);
}

void SDKManager::logoutSocialService()
{
    plat_LogoutSocialService(m_service);
}

void SDKManager::getSocialFriendList(FriendsCallback callback)
{
    m_friendsCallback = std::move(callback);
    plat_GetFriendList(m_service, false);
}

void SDKManager::getSocialInviteFriendList(FriendsCallback callback)
{
    m_inviteFriendsCallback = std::move(callback);
    plat_GetFriendList(m_service, true);
}

void SDKManager::inviteFriends(std::vector<std::string> ids, InviteCallback callback, const std::string& inviteText)
{
    // Ten ids still pass; with eleven the list is emptied, yet the callback is stored and the
    // message goes out.
    if (ids.size() > kMaxInvites)
        ids.clear();
    m_inviteCallback = std::move(callback);
    plat_InviteFriends(m_service, ids, inviteText);
}

SocialUserData* SDKManager::getSocialUserData() const
{
    return isServiceAuthorized() ? plat_GetUserData(m_service) : nullptr;
}

void game_LoginCallBack(bool ok, SocialUserData* user)
{
    // The getter returns a copy, so the callback may start another login, which replaces the
    // stored one, while it is still running.
    if (const auto callback = SDKManager::getInstance()->loginCallBack())
        callback(user, ok);
}

void game_GetFriendListCallBack(bool ok, bool invitable, std::vector<SocialUserData*> list)
{
    SDKManager* sdk = SDKManager::getInstance();
    if (const auto callback = invitable ? sdk->inviteFriendsCallBack() : sdk->friendsCallBack())
        callback(std::move(list), ok);
}

void game_InviteFriendCallBack(bool ok, std::vector<std::string> ids)
{
    // The ids move into the task because it may run after this call has returned.
    engine::Director::instance().runOnMain([ok, ids = std::move(ids)] {
        if (const auto callback = SDKManager::getInstance()->inviteCallBack())
            callback(ok, ids);
    });
}
