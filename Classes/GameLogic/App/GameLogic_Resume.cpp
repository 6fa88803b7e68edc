/*
 * On return to the foreground, asks the server for the version settings and notifies the rest of
 * the game. The reply reaches onRet_getRemoteURL, which shows the update alert if the settings
 * call for it.
 */
#include "GameLogic/App/GameLogic.h"

#include "GameLogic/Menu/ForcedUpdate.h"
#include "MGF/App/MGF_App.h"
#include "network/NetManager.h"

#include <rapidjson/document.h>

void GameLogic::onResume()
{
    NetManager::getInstance()->httpSend("getVersion", ForcedUpdate::versionRequestBody(),
                                        [](bool ok, const std::string& text) {
                                            // The object that asked may be gone when the reply
                                            // comes, so the current instance is looked up then.
                                            if (GameLogic::csp_instance)
                                                GameLogic::csp_instance->onRet_getRemoteURL(ok, text);
                                        });
    MGF_App::getInstance()->postNotify("notify_resume", "", true);
}

void GameLogic::onRet_getRemoteURL(bool ok, const std::string& text)
{
    // Every early return here leaves the ForcedUpdate settings as they were.
    if (!ok)
        return;
    rapidjson::Document reply;
    reply.Parse(text.c_str(), text.size());
    if (reply.HasParseError() || !reply.IsObject())
        return;
    const rapidjson::Value& root = reply;
    const auto config = root.FindMember("gameConfig");
    if (config == root.MemberEnd() || !config->value.IsObject())
        return;
    ForcedUpdate::readGameConfig(config->value);
    if (ForcedUpdate::applies())
        ForcedUpdate::showAlert();
}
