#include "MGF/Plat/MGF_Plat_Analytics.h"

#include "MGF/Plat/MGF_Plat_Json.h"
#include "platform/PlatBridge.h"
#include "platform/PlatMsgId.h"

namespace {

void send(const std::string& func, const MGF_Plat_Json& info)
{
    MGF_Plat_Json json;
    json.string("plugintype", "analytics").string("func", func).raw("info", info.text());
    plat_msg_to_plat(toInt(PlatMsgId::Analytics), json.text());
}

void onLevel(const std::string& op, int level)
{
    MGF_Plat_Json info;
    info.string("op", op).integer("lvl", level);
    send("onLevel", info);
}

} // namespace

void MGF_Plat_Analytics::onLevel_begin(int level)
{
    onLevel("entry", level);
}

void MGF_Plat_Analytics::onLevel_finish(int level)
{
    onLevel("finish", level);
}

void MGF_Plat_Analytics::onLevel_fail(int level, const std::string&)
{
    onLevel("fail", level);
}

void MGF_Plat_Analytics::onPay(double gameCoins, double money, int channel)
{
    MGF_Plat_Json info;
    info.shortNumber("gameCoins", gameCoins).shortNumber("money", money).integer("channel", channel);
    send("onPay", info);
}
