#include "GameLogic/Menu/SocialAccount.h"

#include "MGF/App/MGF_App.h"
#include "platform/SDKManager.h"

namespace SocialAccount {

bool isConnected()
{
    return SDKManager::getInstance()->isServiceAuthorized();
}

void connect()
{
    SDKManager::getInstance()->loginToSocialService([](SocialUserData*, bool ok) {
        MGF_App::getInstance()->postNotify("notify_fb_connect", ok ? "1" : "0", false);
    });
}

void disconnect()
{
    // Told before the host is asked, as the screens expect: the host does not answer a logout.
    MGF_App::getInstance()->postNotify("notify_fb_disconnect", "", true);
    SDKManager::getInstance()->logoutSocialService();
}

} // namespace SocialAccount
