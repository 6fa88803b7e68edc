#pragma once

/// The ids of the messages between the game and its host. A request and its answer share the id; the values are
/// what travels, as decimal text.
enum class PlatMsgId : int
{
    AppInfo = 1,
    ShowUrl = 2,
    MailToSupport = 3,
    LogEvent = 8,
    AddLocalNotification = 12,
    RemoveLocalNotification = 13,
    ShowRatingAlert = 14,
    RatingAlertDismiss = 15,
    PayToBuyCoin = 16,
    VerifyPayValid = 17,
    VerifyPayInvalid = 18,
    VerifyPay = 19,
    SessionState = 32,
    LoginToService = 33,
    LogoutSocialService = 34,
    GetFriendList = 35,
    GetInviteFriendList = 36,
    InviteFriends = 37,
    FacebookLike = 38,
    FacebookShare = 39,
    Ad = 40,
    AdReceive = 41,
    AdReadyStatus = 42,
    GoogleServices = 50,
    Analytics = 70,
    SdkFunc = 80,
    SystemService = 90,
    DeviceId = 100,
    ActionResponse = 255,
    SessionResponse = 256,
};

constexpr int toInt(PlatMsgId id)
{
    return static_cast<int>(id);
}
