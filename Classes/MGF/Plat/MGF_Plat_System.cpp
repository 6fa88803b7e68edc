/*
 * Sends system requests to the host by two routes. Plain messages go out under a message id with a
 * text or JSON body, while the two dialogs go through MGF_Plat_Session and so open a session that
 * waits for an answer. The system service callback is kept here for whoever delivers its results.
 */
#include "MGF/Plat/MGF_Plat.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat_Json.h"
#include "MGF/Plat/MGF_Plat_Session.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

namespace {

constexpr const char* kDialogPlugin = "SystemDialog";
constexpr const char* kJumpAction = "jumpNewApp";

MGF_Plat::SystemServiceCallback& systemServiceCallback()
{
    // Built on first use, so code that runs during static initialization can already set it.
    static MGF_Plat::SystemServiceCallback callback;
    return callback;
}

} // namespace

void MGF_Plat::showUrl(const char* url)
{
    // Building a std::string from a null pointer is undefined, hence the replacement by an empty
    // text.
    plat_msg_to_plat(toInt(PlatMsgId::ShowUrl), url ? url : "");
}

std::string MGF_Plat::getUUID()
{
    return plat_getUUID();
}

void MGF_Plat::logEvent(const std::string& name)
{
    plat_msg_to_plat(toInt(PlatMsgId::LogEvent), name);
}

void MGF_Plat::setCallback_system_service(SystemServiceCallback callback)
{
    // There is one slot: a new callback replaces the earlier one, and an empty one clears it.
    systemServiceCallback() = std::move(callback);
}

const MGF_Plat::SystemServiceCallback& MGF_Plat::getCallback_system_service()
{
    // A reference to the slot itself, so it shows later replacements; test it for empty before
    // calling.
    return systemServiceCallback();
}

void MGF_Plat::os_system_service(const std::string& func, const Params& info)
{
    MGF_Plat_Json json;
    json.string("func", func).object("info", info);
    plat_msg_to_plat(toInt(PlatMsgId::SystemService), json.text());
}

void MGF_Plat::os_system_service_getIpByHostname(const std::string& host)
{
    os_system_service("getIpByHostname", {{"hostname", host}});
}

void MGF_Plat::doSdkFunc(const std::string& sdk, const std::string& func, const std::string& notify, const Params& info)
{
    MGF_Plat_Json json;
    // The notification name travels inside the message, and no session is opened, unlike in
    // actMsg.
    json.string("sdk", sdk).string("func", func).string("notify", notify).object("info", info);
    plat_msg_to_plat(toInt(PlatMsgId::SdkFunc), json.text());
}

void MGF_Plat::showUpgardeVersionDialog(const std::string& tips)
{
    const Params params{
        {"force", "yes"}, {"tips", tips}, {"title", ""}, {"url", MGF_App::getInstance()->m_appInfo.m_strDownloadUrl}};
    MGF_Plat_Session::actMsg(kDialogPlugin, kJumpAction, "", params, {});
}

void MGF_Plat::showChangeAppDialog(const std::string& title, const std::string& context, const std::string& url,
                                   const std::string& pk, const std::string& cls,
                                   const std::vector<std::string>& fileList)
{
    const Params params{{"cls", cls}, {"context", context}, {"pk", pk}, {"title", title}, {"url", url}};
    // Params maps a key to a single text, so the files go separately as a list parameter.
    MGF_Plat_Session::actMsg(kDialogPlugin, kJumpAction, "", params, {{"fileList", fileList}});
}
