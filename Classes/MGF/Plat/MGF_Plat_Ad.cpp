#include "MGF/Plat/MGF_Plat_Ad.h"

#include "MGF/Plat/MGF_Plat_Json.h"
#include "MGF/Util/MGF_Helper.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

#include <map>

namespace {

std::map<std::string, bool>& readiness()
{
    static std::map<std::string, bool> ready;
    return ready;
}

void sendAd(const std::string& action, int type, const std::string& plat)
{
    MGF_Plat_Json json;
    json.string("action", action).integer("type", type).string("plat", plat);
    plat_msg_to_plat(toInt(PlatMsgId::Ad), json.text());
}

} // namespace

void MGF_Plat_Ad::showAd(int type, const std::string& plat)
{
    sendAd("show", type, plat);
}

void MGF_Plat_Ad::hideAd()
{
    sendAd("hide", Any, "");
}

void MGF_Plat_Ad::postAdReadyStatus(int, const std::vector<std::string>& plats)
{
    plat_msg_to_plat(toInt(PlatMsgId::AdReadyStatus), MGF_Helper::string_join(plats, ","));
}

void MGF_Plat_Ad::setAdReadyStatus(int, const std::string& plat, bool ready)
{
    if (!plat.empty())
        readiness()[plat] = ready;
}

bool MGF_Plat_Ad::getAdReadyStatus(int, const std::vector<std::string>& plats)
{
    for (const std::string& plat : plats)
        if (const auto found = readiness().find(plat); found != readiness().end() && found->second)
            return true;
    return false;
}
