#include "MGF/Plat/MGF_Plat_Google_Services.h"

#include "MGF/Plat/MGF_Plat_Json.h"
#include "engine/core/Log.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

void MGF_Plat_Google_Services_doAction(const std::string& func, const std::string& info)
{
    MGF_Plat_Json json;
    json.string("func", func).string("info", info);
    plat_msg_to_plat(toInt(PlatMsgId::GoogleServices), json.text());
}

void MGF_Plat_Google_Services::plus()
{
    engine::log("MGF_Plat_Google_Services::plus()");
    MGF_Plat_Google_Services_doAction("plus", "");
}

void MGF_Plat_Google_Services::share(const std::string& text)
{
    engine::log("MGF_Plat_Google_Services::share()");
    MGF_Plat_Google_Services_doAction("share", text);
}

void MGF_Plat_Google_Services::follow(const std::string& text)
{
    engine::log("MGF_Plat_Google_Services::follow()");
    MGF_Plat_Google_Services_doAction("follow", text);
}
