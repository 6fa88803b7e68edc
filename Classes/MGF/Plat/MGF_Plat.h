#pragma once

#include <rapidjson/fwd.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

/// The framework's services of the host: actions to its plug-ins and their answers, the publisher platform's
/// login, the operating system's services, the publisher SDK's functions, addresses, events and the host's dialogs.
/// All static; main thread.
class MGF_Plat
{
public:
    using Params = std::map<std::string, std::string>;
    using LoginCallback = std::function<void(const std::string& platform, bool ok, const std::string& answer)>;
    using LogoutCallback = std::function<void(const std::string& platform, bool ok)>;
    using SystemServiceCallback = std::function<void(const std::string& func, const std::string& answer)>;

    // Actions: each request carries a running number; the host answers with an action response.
    static void doAction(const std::string& plugin, const std::string& action, const std::string& notify,
                         const Params& params);
    static void doResponse(const std::string& text);

    // The publisher platform's login, by platform key.
    static void plat_login(const std::string& platform, LoginCallback callback);
    static void plat_logout(const std::string& platform, LogoutCallback callback);
    static int plat_hasLogin(const std::string& platform);
    static void plat_setLogin(const std::string& platform, int flag);
    static void plat_callback_login(const rapidjson::Value& answer);
    static void plat_callback_logout(const rapidjson::Value& answer);

    // The operating system, the publisher SDK and the host's dialogs.
    static void showUrl(const char* url);
    static std::string getUUID();
    static void logEvent(const std::string& name);
    static void setCallback_system_service(SystemServiceCallback callback);
    static const SystemServiceCallback& getCallback_system_service();
    static void os_system_service(const std::string& func, const Params& info);
    static void os_system_service_getIpByHostname(const std::string& host);
    static void doSdkFunc(const std::string& sdk, const std::string& func, const std::string& notify,
                          const Params& info);
    static void showUpgardeVersionDialog(const std::string& tips);
    static void showChangeAppDialog(const std::string& title, const std::string& context, const std::string& url,
                                    const std::string& pk, const std::string& cls,
                                    const std::vector<std::string>& fileList);

private:
    static std::string pluginOf(const std::string& platform);
};
