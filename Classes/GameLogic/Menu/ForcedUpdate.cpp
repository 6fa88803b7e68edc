/*
 * Carries the forced-update check from request to alert. `versionRequestBody()` makes what is
 * sent, `readGameConfig()` stores the two answers in `GameData`, `applies()` compares them with
 * the installed build, and `showAlert()` blocks the screen. The steps share no state but
 * `GameData`, so `applies()` judges by whatever was stored last.
 */
#include "GameLogic/Menu/ForcedUpdate.h"

#include "GameLogic/Common/CustomAlert.h"
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_GameLayer.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace ForcedUpdate {

std::string versionRequestBody()
{
    // Written as JSON, so that a channel name with a quote in it still makes a well-formed request.
    rapidjson::StringBuffer buffer;
    // A channel `a"b` comes out as `{"platform":"a\"b"}`.
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("platform");
    writer.String(MGF_App::getInstance()->m_appInfo.m_strChannel.c_str());
    writer.EndObject();
    return buffer.GetString();
}

// `config` must be a JSON object, since `FindMember` asserts on any other kind. An absent member
// leaves the stored value as it was.
void readGameConfig(const rapidjson::Value& config)
{
    GameData* data = GameData::getInstance();
    if (const auto version = config.FindMember("gameVersion");
        version != config.MemberEnd() && version->value.IsString())
        data->gameVersion = version->value.GetString();
    if (const auto force = config.FindMember("forceUpdate"); force != config.MemberEnd() && force->value.IsInt())
        data->forceUpdate = force->value.GetInt();
}

bool applies()
{
    const GameData* data = GameData::getInstance();
    const float remote = MGF_Helper::string_atof(data->gameVersion, 0);
    const float installed = MGF_Helper::string_atof(MGF_App::getInstance()->m_appInfo.m_strVersion, 0);
    // Both conditions are needed: with the flag set, remote 1.3 against installed 1.2 applies,
    // while 1.2 against 1.2 does not.
    return data->forceUpdate != 0 && remote > installed;
}

void showAlert()
{
    MGF_App* app = MGF_App::getInstance();
    auto* alert = static_cast<CustomAlert*>(CustomAlert::createMe(""));
    if (!alert || !app->m_pRootLayer)
        return;
    // Keeps the alert up after a tap, so a player who comes back from the download page without
    // updating still faces it.
    alert->m_bCloseOnAction = false;
    alert->updateAlertView(
        GameUtils::localText("dlg_setting", "info_newVersion"), GameUtils::localText("dlg_quitlevel", "btn_yes"),
        [](engine::Object*) { MGF_Plat::showUrl(MGF_App::getInstance()->m_appInfo.m_strDownloadUrl.c_str()); }, "",
        nullptr);
    app->m_pRootLayer->addChild(alert, kAlertZOrder);
}

} // namespace ForcedUpdate
