/*
 * Brings a player's data up at start: loads the shop and drop tables and the configuration, counts
 * the start, reads the local save, then logs in to the back-end. The name travels from the local
 * save into the login request, and the reply either leaves it, fills in a missing one or clears
 * it. After a clearing the same request goes out again, bounded by a retry counter.
 */
#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <limits>

namespace {

constexpr const char* kStartCountKey = "startGameNum";
constexpr int kPublisherChannels[] = {600, 610, 620};

} // namespace

void GameData::InitGameData()
{
    engine::log("开始加载玩家数据");
    loadShopXml("sale_shop.xml");
    loadSeedDropXml("seed_drop.xml");
    ConfigData::getInstance()->initConfig();
    userLogin();
    loadShopGoods();
    initVideoAD();
    getUserRecord(0);
}

// The order matters: the login request and the upload of stored payments both carry userName, so
// the local save has to be read before either of them.
void GameData::userLogin()
{
    gameStartNumHandle();
    loadLocalUserData();
    loginToServer();
    loadPaymentRecord();
}

void GameData::gameStartNumHandle()
{
    engine::Settings& settings = engine::Settings::instance();
    const int started = settings.getInt(kStartCountKey, 0);
    // The count stops at the top of an int rather than wrapping round.
    startGameNum = started < std::numeric_limits<int>::max() ? started + 1 : started;
    settings.setInt(kStartCountKey, startGameNum);
    settings.flush();
}

void GameData::askPlatformUser() const
{
    // The publisher's own editions learn the player's platform id from its SDK.
    const int channel = netChannel();
    if (std::ranges::find(kPublisherChannels, channel) == std::end(kPublisherChannels) || !m_hooks.sdkFunction)
        return;
    // The area is the part that varies: channel 610 ends the text with "playerAreaID":"610".
    const std::string json = "{\"playerID\":\"123\",\"playerAreaID\":\"" + MGF_Helper::string_itoa(channel) + "\"}";
    m_hooks.sdkFunction("sdk_vanta", "setUserID", "VANTA_SET_USERINFO", json);
}

void GameData::loginToServer()
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    const std::string device = m_hooks.deviceId ? m_hooks.deviceId() : std::string();
    // Passing the allocator copies the characters into the document, so the request does not
    // depend on how long the source string lives.
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("deviceNumber", rapidjson::Value(device.c_str(), allocator), allocator);
    send("userLogin", &GameData::NET_getServerUserData);
}

void GameData::NET_getServerUserData(bool ok, const std::string& text)
{
    if (!ok) {
        engine::log("==============================连接到服务器失败--%s", text.c_str());
        return;
    }
    engine::log("==============================连接到服务器成功:%s", text.c_str());
    rapidjson::Document reply;
    // A reply that is no JSON object is as good as no answer: the name stays, and the next start tries again.
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject()) {
        m_loginRetries = 0;
        return;
    }
    if (!reply.HasMember("userData")) {
        // With the name cleared, the repeated request carries an empty userName, and a later reply
        // that has "userData" can supply one.
        userName.clear();
        if (++m_loginRetries <= kLoginRetries)
            loginToServer();
        return;
    }
    m_loginRetries = 0;
    // A name already held wins over the one in the reply.
    if (userName.empty())
        userName = MGF_Helper::json_readString(reply["userData"], "userName", "");
    saveUserDataLocal();
    getFBServerData();
    askPlatformUser();
}
