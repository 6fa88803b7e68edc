#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "platform/SocialUserData.h"

#include <functional>
#include <string>
#include <vector>

class SDKPlayerData;
class SDKRatePanel;

enum class SocialService : int
{
    Facebook = 1,
};

/// The player data's way to the host's social network, store, rating prompt, support mail and local
/// notifications. Each request stores its callback, replacing the last of its kind, and sends one message; the
/// host's answer calls whatever callback of its kind is stored then. Main thread.
class SDKManager : public engine::Object
{
public:
    using LoginCallback = std::function<void(SocialUserData* user, bool ok)>;
    using FriendsCallback = std::function<void(std::vector<SocialUserData*> friends, bool ok)>;
    using InviteCallback = std::function<void(bool ok, std::vector<std::string> ids)>;

    /// The most friends one invitation may name; a longer list goes to the host with nobody in it, not cut short.
    static constexpr std::size_t kMaxInvites = 10;

    static SDKManager* getInstance();
    static std::string getServiceName(SocialService service);

    void setPlayerData(SDKPlayerData* playerData) { m_playerData = playerData; }
    SDKPlayerData* getPlayerData() const { return m_playerData; }
    void setRatePanel(SDKRatePanel* ratePanel) { m_ratePanel = ratePanel; }

    // Social network
    bool isServiceAuthorized() const;
    void loginToSocialService(LoginCallback callback);
    void logoutSocialService();
    void getSocialFriendList(FriendsCallback callback);
    void getSocialInviteFriendList(FriendsCallback callback);
    /// Asks the host to invite the friends listed, or nobody when they are more than `kMaxInvites`.
    void inviteFriends(std::vector<std::string> ids, InviteCallback callback, const std::string& inviteText);
    /// The logged-in user while the host has a session open, else null.
    SocialUserData* getSocialUserData() const;
    LoginCallback loginCallBack() const { return m_loginCallback; }
    FriendsCallback friendsCallBack() const { return m_friendsCallback; }
    FriendsCallback inviteFriendsCallBack() const { return m_inviteFriendsCallback; }
    InviteCallback inviteCallBack() const { return m_inviteCallback; }

    // Store
    void payToBuyCoin(int money, const std::string& id, const std::string& ex, int channel, int rate,
                      const std::string& playerID, const std::string& playerAreaID);

    // Rating, support mail, local notifications
    void openMailToSupport();
    void addLocalNotification();
    void removeLocalNofification();
    bool shouldShowRatingAlert() const { return m_ratingAlert; }
    void setShouldShowRatingAlert(bool show) { m_ratingAlert = show; }
    void showRatingAlert();
    void ratingAlertDismiss(int n);
    bool isFirstRating() const { return m_firstRating; }
    bool isDevicePortrait() const;

private:
    template <typename T, typename... Arguments>
    friend engine::Ptr<T> engine::make(Arguments&&... arguments);
    SDKManager();

    int m_service = static_cast<int>(SocialService::Facebook);
    bool m_ratingAlert = false;
    bool m_firstRating = false;
    LoginCallback m_loginCallback;
    FriendsCallback m_friendsCallback;
    FriendsCallback m_inviteFriendsCallback;
    InviteCallback m_inviteCallback;
    SDKPlayerData* m_playerData = nullptr;
    SDKRatePanel* m_ratePanel = nullptr;
};

// The host's answers, as the channel hands them on.
void game_LoginCallBack(bool ok, SocialUserData* user);
void game_GetFriendListCallBack(bool ok, bool invitable, std::vector<SocialUserData*> list);
/// Any thread: the callback runs in a later task of the main thread.
void game_InviteFriendCallBack(bool ok, std::vector<std::string> ids);
/// Any thread: the result reaches the player data in a later task of the main thread.
void game_buyCoins(bool ok, const std::string& resultText);
void game_verifyPayCoins(bool ok, const std::string& payload);
void game_shouldShowRatingAlert(bool show);
void game_showRatingAlert();
