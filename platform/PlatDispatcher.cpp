// The second stage of the host's messages: what the host tells of itself, and the answers that travel on as
// notifications or to the framework's actions and sessions. Main thread; every notification here is queued.

#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Plat/MGF_Plat_Ad.h"
#include "MGF/Plat/MGF_Plat_Session.h"
#include "MGF/Util/MGF_Helper.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

#include <rapidjson/document.h>

namespace {

void post(const std::string& name, const std::string& parameter)
{
    MGF_App::getInstance()->postNotify(name, parameter, false);
}

/// The payload as a JSON object, or null when it does not parse or is no object.
std::unique_ptr<rapidjson::Document> parseObject(const std::string& payload)
{
    auto document = std::make_unique<rapidjson::Document>();
    // Parsing is tested first, and a null result covers both failures, so callers need one check
    // before they use members.
    if (!MGF_Helper::json_readFromString(payload, *document) || !document->IsObject())
        return nullptr;
    return document;
}

// The key must be present: RapidJSON's operator[] asserts on a missing member, so callers test
// HasMember first. Only the JSON value true counts; 1 or "true" gives false.
bool isTrue(const rapidjson::Value& object, const char* key)
{
    return object[key].IsTrue();
}

bool hasString(const rapidjson::Value& object, const char* key)
{
    // The order matters, as the member may be read only once it is known to exist.
    return object.HasMember(key) && object[key].IsString();
}

// Unlike the answers, the application information empties what it does not carry, also when it is no object.
void onAppInfo(const std::string& payload)
{
    // Only a text that does not parse leaves the old values standing. {"version":"1.2"} sets the
    // version and empties the other six fields.
    const auto document = std::make_unique<rapidjson::Document>();
    if (!MGF_Helper::json_readFromString(payload, *document))
        return;
    MGF_App& app = *MGF_App::getInstance();
    const auto read = [&](const char* key) { return MGF_Helper::json_readString(*document, key, ""); };
    app.m_appInfo.m_strVersion = read("version");
    app.m_appInfo.m_strAppName = read("app_name");
    app.m_deviceInfo.m_strPhoneVersion = read("phoneVersion");
    app.m_deviceInfo.m_strDeviceName = read("deviceName");
    app.m_deviceInfo.m_strPhoneModel = read("phoneModel");
    app.m_appInfo.m_strChannel = read("app_channel");
    app.m_appInfo.m_strDownloadUrl = read("app_dl_url");
}

void onAdReady(const std::string& payload)
{
    const auto document = parseObject(payload);
    // The platform must be a string because GetString requires one; isReady need only be present,
    // and anything but true means not ready.
    if (!document || !hasString(*document, "plat") || !document->HasMember("isReady"))
        return;
    const std::string plat = (*document)["plat"].GetString();
    const bool ready = isTrue(*document, "isReady");
    // The status is recorded in both cases and before the notification, so an observer that asks
    // for it finds the new value. Becoming unready is recorded without a notification.
    MGF_Plat_Ad::setAdReadyStatus(0, plat, ready);
    if (ready)
        post("mac_notify_ad_ready", plat);
}

void onGoogleServices(const std::string& payload)
{
    const auto document = parseObject(payload);
    // The members are only checked for presence; the observer gets the whole payload and parses it
    // again.
    if (document && document->HasMember("func") && document->HasMember("ret"))
        post("mac_notify_Google_Plus", payload);
}

void onSdkFunc(const std::string& payload)
{
    const auto document = parseObject(payload);
    if (!document || !document->HasMember("func") || !document->HasMember("ret") || !hasString(*document, "notify"))
        return;
    // The host picks the notification's name: {"func":"f","ret":true,"notify":"n"} posts "n" with
    // the whole payload. With any other ret nothing is posted, so whoever waits for "n" does not
    // hear of a failure.
    if (isTrue(*document, "ret"))
        post((*document)["notify"].GetString(), payload);
}

void onSystemService(const std::string& payload)
{
    const auto document = parseObject(payload);
    if (!document || !document->HasMember("func"))
        return;
    // Unlike the posted notifications, this callback runs at once, inside the dispatch. None may
    // be registered, and calling an empty one would fail.
    if (const auto& callback = MGF_Plat::getCallback_system_service())
        callback(MGF_Helper::json_readString(*document, "func", ""), payload);
}

} // namespace

// Reached from the default case of plat_msg_from_plat, so an id handled there does not arrive here
// by that route. Likes, shares, received ads, action responses and session responses are passed on
// unparsed, leaving validation to their receivers; the other cases check the JSON first. An id
// known to neither stage is ignored without a log entry.
void plat_msg_to_game(int id, const std::string& payload)
{
    switch (static_cast<PlatMsgId>(id)) {
    case PlatMsgId::AppInfo: onAppInfo(payload); break;
    case PlatMsgId::FacebookLike: post("mac_notify_Facebook_Like", payload); break;
    case PlatMsgId::FacebookShare: post("mac_notify_Facebook_Share", payload); break;
    case PlatMsgId::AdReceive: post("mac_notify_ad_receive", payload); break;
    case PlatMsgId::AdReadyStatus: onAdReady(payload); break;
    case PlatMsgId::GoogleServices: onGoogleServices(payload); break;
    case PlatMsgId::SdkFunc: onSdkFunc(payload); break;
    case PlatMsgId::SystemService: onSystemService(payload); break;
    case PlatMsgId::ActionResponse: MGF_Plat::doResponse(payload); break;
    case PlatMsgId::SessionResponse: MGF_Plat_Session::callback(payload); break;
    default: break;
    }
}
