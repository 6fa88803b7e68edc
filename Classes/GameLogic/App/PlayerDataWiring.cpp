/*
 * Gives the player data a set of hooks for the network, social service, payments, SDKs and
 * analytics, and gives the host bridge an object that answers its questions from the player data.
 * The hooks keep no state: each looks up the layer it needs when it is called, and an answer
 * travels back through the callback that came with the request. Wiring sets the hooks before the
 * bridge learns of the player, and unwiring cuts the bridge off before the player data is
 * released. Keep both orders, since a bridge answer goes straight to the player data's singleton.
 */
#include "GameLogic/App/PlayerDataWiring.h"

#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/GameDataHooks.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Plat/MGF_Plat_Analytics.h"
#include "MGF/Plat/MGF_Plat_Pay.h"
#include "MGF/Plat/talkData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "network/CustomNet.h"
#include "network/NetManager.h"
#include "platform/SDKManager.h"
#include "platform/SDKPlayerData.h"

#include <rapidjson/document.h>

namespace tillerhaven {

namespace {

/// The bridge's questions about the player, answered by the player data.
class GamePlayerData final : public SDKPlayerData
{
public:
    // The singleton is looked up on every call, so this object holds no pointer that would dangle
    // once the player data is released.
    void APP_buyCoin(bool ok, const std::string& result) override { GameData::getInstance()->APP_buyCoin(ok, result); }
    void paymentVertify(bool ok, const std::string& payload) override
    {
        GameData::getInstance()->paymentVertify(ok, payload);
    }
    int getFullLifeTime() override { return GameData::getInstance()->getFullLifeTime(); }
    int getFastestPlantTime() override { return GameData::getInstance()->getFastestPlantTime(); }
    bool isLifeNotifyOn() override { return GameData::getInstance()->lifeNotifyOn; }
};

/// The friends of an answer, copied: the host bridge's records last only as long as its call.
std::vector<SocialUserData> socialUsersOf(const std::vector<SocialUserData*>& users)
{
    // Null entries are dropped, so the list can be shorter than the answer: three pointers with a
    // null among them give two records.
    std::vector<SocialUserData> list;
    for (const SocialUserData* user : users)
        if (user)
            list.push_back(*user);
    return list;
}

// Adapts a hook's callback to the bridge's form. The callback is moved into the returned lambda,
// which owns it until the answer comes.
SDKManager::FriendsCallback friendsAnswer(GameDataHooks::FriendsResult done)
{
    return [done = std::move(done)](const std::vector<SocialUserData*>& friends, bool ok) {
        // A caller may pass an empty callback; the answer is then dropped. A failed answer is
        // still passed on, with `ok` false and whatever friends came along.
        if (done)
            done(socialUsersOf(friends), ok);
    };
}

// Gives an empty text when the member is missing or is not a text. `object` must be a JSON object,
// and the name is checked first because RapidJSON's `[]` asserts on a missing member.
std::string stringMember(const rapidjson::Value& object, const char* name)
{
    return object.HasMember(name) && object[name].IsString() ? object[name].GetString() : std::string();
}

// Gives 0 unless the member is a whole number that fits an int: the text "12", 12.5 and 3000000000
// all come out as 0.
int intMember(const rapidjson::Value& object, const char* name)
{
    return object.HasMember(name) && object[name].IsInt() ? object[name].GetInt() : 0;
}

/// The player data words its purchase as the store's request; the bridge sends it in its own form.
void payToBuyCoin(const std::string& request)
{
    rapidjson::Document json;
    // The member lookups below need an object, so text that does not parse, or parses to an array
    // or a number, is logged and no purchase starts.
    if (!MGF_Helper::json_readFromString(request, json) || !json.IsObject()) {
        engine::logError("payToBuyCoin: not a purchase request: %s", request.c_str());
        return;
    }
    // Missing fields do not stop the request: {"money":6,"id":"a"} goes out with channel and rate
    // 0 and the other texts empty.
    SDKManager::getInstance()->payToBuyCoin(
        intMember(json, "money"), stringMember(json, "id"), stringMember(json, "ex"), intMember(json, "channel"),
        intMember(json, "rate"), stringMember(json, "playerID"), stringMember(json, "playerAreaID"));
}

/// The SDK's arguments come as one JSON object of texts; the platform takes them as pairs.
void sdkFunction(const std::string& sdk, const std::string& function, const std::string& answer,
                 const std::string& text)
{
    MGF_Plat::Params info;
    rapidjson::Document json;
    // Text that is not a JSON object leaves `info` empty, and the SDK function is still called,
    // without arguments.
    if (MGF_Helper::json_readFromString(text, json) && json.IsObject())
        for (rapidjson::SizeType i = 0; i < json.MemberCount(); ++i) {
            const auto& member = *(json.MemberBegin() + i);
            // Members that are not texts are skipped: {"a":"1","b":2} passes on only a. When a
            // name occurs twice, the later text wins.
            if (member.value.IsString())
                info[member.name.GetString()] = member.value.GetString();
        }
    MGF_Plat::doSdkFunc(sdk, function, answer, info);
}

void wireSocial(GameDataHooks& hooks)
{
    hooks.socialAuthorized = [] { return SDKManager::getInstance()->isServiceAuthorized(); };
    hooks.socialLogin = [](GameDataHooks::LoginResult done) {
        SDKManager::getInstance()->loginToSocialService([done = std::move(done)](SocialUserData* user, bool ok) {
            if (!done)
                return;
            // A copy, so that the player data keeps what the bridge may change later.
            const SocialUserData found = user ? *user : SocialUserData{};
            // The pointer leads to the local copy, so it is valid only while `done` runs. A null
            // user stays null, which lets the receiver tell it from an empty record.
            done(user ? &found : nullptr, ok);
        });
    };
    hooks.socialLogout = [] { SDKManager::getInstance()->logoutSocialService(); };
    hooks.socialUser = []() -> std::optional<SocialUserData> {
        const SocialUserData* user = SDKManager::getInstance()->getSocialUserData();
        // Returns a copy, or nothing while the bridge has no user, so the caller never holds the
        // bridge's own pointer.
        return user ? std::optional(*user) : std::nullopt;
    };
    hooks.socialFriends = [](GameDataHooks::FriendsResult done) {
        SDKManager::getInstance()->getSocialFriendList(friendsAnswer(std::move(done)));
    };
    hooks.socialInviteFriends = [](GameDataHooks::FriendsResult done) {
        SDKManager::getInstance()->getSocialInviteFriendList(friendsAnswer(std::move(done)));
    };
    hooks.socialInvite = [](const std::vector<std::string>& ids, const std::string& text,
                            GameDataHooks::InviteResult done) {
        // The bridge takes its callback before the text, while the hook takes it last.
        SDKManager::getInstance()->inviteFriends(
            ids,
            [done = std::move(done)](bool ok, const std::vector<std::string>& invited) {
                if (done)
                    done(ok, invited);
            },
            text);
    };
}

// The `c_str()` pointers handed on here belong to the hook's arguments and are valid only until
// the hook returns.
void wireAnalytics(GameDataHooks::Analytics& analytics)
{
    analytics.createItem = [](const std::string& item, const std::string& source, const std::string& count) {
        talkData::getInstance()->createItem(item.c_str(), source, count);
    };
    analytics.useItem = [](const std::string& item, const std::string& source, const std::string& count) {
        talkData::getInstance()->useItem(item.c_str(), source, count);
    };
    analytics.onPurchase = [](const std::string& item, int count, int price) {
        talkData::getInstance()->onPurchase(item.c_str(), count, price);
    };
    analytics.onEventParam = [](const std::string& event) { talkData::getInstance()->onEventParam(event.c_str()); };
    analytics.onEventParamCount = [](const std::string& event, const std::string& count) {
        talkData::getInstance()->onEventParamCount(event.c_str(), count.c_str());
    };
    analytics.setLevel = [](int level) { talkData::getInstance()->setLevel(level); };
    analytics.onBuyRequest = [](const std::string& order, const std::string& item, double price,
                                const std::string& currency, double amount, const std::string& payment) {
        talkData::getInstance()->onBuyRequest(order.c_str(), item.c_str(), price, currency.c_str(), amount,
                                              payment.c_str());
    };
    analytics.onBuySuccessed = [](const std::string& order) { talkData::getInstance()->onBuySuccessed(order.c_str()); };
    // Unlike the other reports, this one goes to the platform's analytics and not to `talkData`.
    analytics.onPay = [](double gameCoins, double money, int channel) {
        MGF_Plat_Analytics::onPay(gameCoins, money, channel);
    };
}

GameDataHooks playerDataHooks()
{
    GameDataHooks hooks;
    // The reply is moved on to the sender, so the hook keeps nothing of a request once it is sent.
    hooks.send = [](const std::string& action, const std::string& body, GameDataHooks::Reply reply) {
        NetManager::getInstance()->httpSend(action, body, std::move(reply));
    };
    hooks.sendCustom = [](const std::string& action, const std::string& body, GameDataHooks::Reply reply) {
        CustomNet::getInstance()->httpSend(action, body, std::move(reply));
    };
    hooks.deviceId = [] { return MGF_Plat::getUUID(); };
    wireSocial(hooks);
    hooks.payToBuyCoin = payToBuyCoin;
    hooks.verifyPay = [](const std::string& record) { MGF_Plat_Pay::verifyPay(record); };
    hooks.sdkFunction = sdkFunction;
    hooks.showChangeAppDialog = [](const std::string& title, const std::string& url, const std::string& package,
                                   const std::string& entryClass, const std::vector<std::string>& files) {
        // The platform's second argument has no counterpart in the hook and is always passed
        // empty.
        MGF_Plat::showChangeAppDialog(title, "", url, package, entryClass, files);
    };
    // Read when asked, not when wired, so a channel set after launch is still seen.
    hooks.appChannel = [] { return MGF_App::getInstance()->m_appInfo.m_strChannel; };
    hooks.netTimeout = [] { return NetManager::getInstance()->getTimeout(); };
    wireAnalytics(hooks.analytics);
    return hooks;
}

} // namespace

void wirePlayerData()
{
    // Static because the bridge is given its address; a later wiring hands over the same object.
    static GamePlayerData playerData;
    GameData::getInstance()->setHooks(playerDataHooks());
    SDKManager::getInstance()->setPlayerData(&playerData);
}

void unwirePlayerData()
{
    // The bridge lets go first: an answer arriving after the release would otherwise call
    // `getInstance()` and bring up a new player.
    SDKManager::getInstance()->setPlayerData(nullptr);
    GameData::releaseInstance();
}

} // namespace tillerhaven
