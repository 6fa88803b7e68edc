#include "GameLogic/Player/GameData.h"

#include "GameLogic/Player/ConfigData.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"

#include <rapidjson/document.h>

namespace {

constexpr const char* kStartCountKey = "startGameNum";

} // namespace

void GameData::InitGameData()
{
    engine::log("开始加载玩家数据");
    ConfigData::getInstance()->initConfig();
    userLogin();
    getUserRecord(0);
}

void GameData::userLogin()
{
    gameStartNumHandle();
    loadLocalUserData();
    loginToServer();
}

void GameData::gameStartNumHandle()
{
    engine::Settings& settings = engine::Settings::instance();
    startGameNum = settings.getInt(kStartCountKey, 0) + 1;
    settings.setInt(kStartCountKey, startGameNum);
    settings.flush();
}

void GameData::loginToServer()
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    const std::string device = m_hooks.deviceId ? m_hooks.deviceId() : std::string();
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
        userName.clear();
        if (++m_loginRetries <= kLoginRetries)
            loginToServer();
        return;
    }
    m_loginRetries = 0;
    if (userName.empty())
        userName = MGF_Helper::json_readString(reply["userData"], "userName", "");
    saveUserDataLocal();
}
