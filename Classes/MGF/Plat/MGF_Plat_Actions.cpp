#include "MGF/Plat/MGF_Plat.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat_Json.h"
#include "MGF/Util/MGF_Helper.h"
#include "platform/PlatBridge.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

constexpr const char* kVantaKey = "vanta";
constexpr const char* kVantaPlugin = "GamePlugin_Sdk_Vanta";
constexpr const char* kSuccess = "success";

/// What the actions keep for the life of the process. Main thread only.
struct ActionState
{
    int nextAction = 1;
    std::map<std::string, int> loggedIn;
    std::map<std::string, MGF_Plat::LoginCallback> loginCallbacks;
    std::map<std::string, MGF_Plat::LogoutCallback> logoutCallbacks;
};

ActionState& state()
{
    static ActionState actions;
    return actions;
}

/// The platform the answer is for, when it reports success; "" otherwise.
std::string succeededPlatform(const rapidjson::Value& answer)
{
    const std::string platform = MGF_Helper::json_readString(answer, "plat", "");
    return MGF_Helper::json_readString(answer, "actStatus", "") == kSuccess ? platform : std::string();
}

std::string compact(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

} // namespace

void MGF_Plat::doAction(const std::string& plugin, const std::string& action, const std::string& notify,
                        const Params& params)
{
    MGF_Plat_Json json;
    json.string("actNotifyName", notify).string("actSession", std::to_string(state().nextAction++)).strings(params);
    plat_msg_to_platEx(plugin, action, json.text());
}

void MGF_Plat::doResponse(const std::string& text)
{
    rapidjson::Document answer;
    if (!MGF_Helper::json_readFromString(text, answer) || !answer.IsObject())
        return;
    const std::string name = MGF_Helper::json_readString(answer, "actName", "");
    const std::string notify = MGF_Helper::json_readString(answer, "actNotifyName", "");
    if (name == "plat_login")
        plat_callback_login(answer);
    else if (name == "plat_logout")
        plat_callback_logout(answer);
    if (!notify.empty())
        MGF_App::getInstance()->postNotify(notify, text, true);
}

std::string MGF_Plat::pluginOf(const std::string& platform)
{
    return platform == kVantaKey ? kVantaPlugin : platform;
}

void MGF_Plat::plat_login(const std::string& platform, LoginCallback callback)
{
    auto& callbacks = state().loginCallbacks;
    callbacks.erase(platform);
    if (callback)
        callbacks.emplace(platform, std::move(callback));
    doAction(pluginOf(platform), "plat_login", "", {});
}

void MGF_Plat::plat_logout(const std::string& platform, LogoutCallback callback)
{
    auto& callbacks = state().logoutCallbacks;
    callbacks.erase(platform);
    if (callback)
        callbacks.emplace(platform, std::move(callback));
    doAction(pluginOf(platform), "plat_logout", "", {});
}

int MGF_Plat::plat_hasLogin(const std::string& platform)
{
    const auto found = state().loggedIn.find(platform);
    return found == state().loggedIn.end() ? 0 : found->second;
}

void MGF_Plat::plat_setLogin(const std::string& platform, int flag)
{
    state().loggedIn.erase(platform);
    state().loggedIn.emplace(platform, flag);
}

void MGF_Plat::plat_callback_login(const rapidjson::Value& answer)
{
    const std::string platform = succeededPlatform(answer);
    if (platform.empty())
        return;
    plat_setLogin(platform, 1);
    // A copy: the callback may log in again and replace itself.
    const auto found = state().loginCallbacks.find(platform);
    if (found != state().loginCallbacks.end()) {
        const LoginCallback callback = found->second;
        callback(platform, true, compact(answer));
    }
}

void MGF_Plat::plat_callback_logout(const rapidjson::Value& answer)
{
    const std::string platform = succeededPlatform(answer);
    if (platform.empty())
        return;
    plat_setLogin(platform, 0);
    const auto found = state().logoutCallbacks.find(platform);
    if (found != state().logoutCallbacks.end()) {
        const LogoutCallback callback = found->second;
        callback(platform, true);
    }
}
