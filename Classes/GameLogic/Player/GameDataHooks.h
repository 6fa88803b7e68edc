#pragma once

#include "platform/SocialUserData.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

/// What the player data needs from the layers that carry its requests and know the device. The application installs
/// them at start-up; until then requests are not sent and the device id is empty.
struct GameDataHooks
{
    /// `ok` with the reply body when the back-end answered with status 200; otherwise false with the request body.
    using Reply = std::function<void(bool ok, const std::string& text)>;
    using Sender = std::function<void(const std::string& action, const std::string& body, Reply reply)>;

    /// The back-end through the engine's HTTP client.
    Sender send;
    /// The back-end through the game's own client, for the money and payment actions.
    Sender sendCustom;
    /// The device id that the host delivered.
    std::function<std::string()> deviceId;

    // The social network, through the host. Each answer comes later, on the main thread.
    using LoginResult = std::function<void(const SocialUserData* user, bool ok)>;
    using FriendsResult = std::function<void(const std::vector<SocialUserData>& friends, bool ok)>;
    using InviteResult = std::function<void(bool ok, const std::vector<std::string>& ids)>;
    std::function<bool()> socialAuthorized;
    std::function<void(LoginResult)> socialLogin;
    std::function<void()> socialLogout;
    std::function<std::optional<SocialUserData>()> socialUser;
    /// Friends who play the game.
    std::function<void(FriendsResult)> socialFriends;
    /// Friends who could be invited.
    std::function<void(FriendsResult)> socialInviteFriends;
    std::function<void(const std::vector<std::string>& ids, const std::string& text, InviteResult)> socialInvite;

    // Purchases, through the host's store.
    /// Starts a purchase; the host's answer comes back through `GameData::APP_buyCoin`.
    std::function<void(const std::string& request)> payToBuyCoin;
    /// Hands an acknowledged purchase to the host for verification.
    std::function<void(const std::string& record)> verifyPay;

    // The publisher's SDK and the host's own dialogs.
    /// Calls a function of an SDK of the host, which answers under the notification `answer`.
    std::function<void(const std::string& sdk, const std::string& function, const std::string& answer,
                       const std::string& json)>
        sdkFunction;
    /// Offers the move to another application and hands it the listed files.
    std::function<void(const std::string& title, const std::string& url, const std::string& package,
                       const std::string& entryClass, const std::vector<std::string>& files)>
        showChangeAppDialog;
    /// The distribution channel the host reported.
    std::function<std::string()> appChannel;
    /// The back-end connection's connect time-out, in seconds.
    std::function<float()> netTimeout;

    /// What the game tells its analytics about items made and spent, purchases and events. Amounts are decimal text.
    struct Analytics
    {
        using Item = std::function<void(const std::string& item, const std::string& source, const std::string& count)>;
        Item createItem;
        Item useItem;
        std::function<void(const std::string& item, int count, int price)> onPurchase;
        std::function<void(const std::string& event)> onEventParam;
        std::function<void(const std::string& event, const std::string& count)> onEventParamCount;
        std::function<void(int level)> setLevel;
        /// A purchase booked: order, item, price, currency code, diamonds bought, the way it was paid.
        std::function<void(const std::string& order, const std::string& item, double price, const std::string& currency,
                           double amount, const std::string& payment)>
            onBuyRequest;
        std::function<void(const std::string& order)> onBuySuccessed;
        /// A store purchase, as the host's analytics hears it: diamonds bought, price, payment channel.
        std::function<void(double gameCoins, double money, int channel)> onPay;
    };
    Analytics analytics;
};
