/*
 * Turns each request of the game into a message id with one text and hands it to the installed
 * transport; without a transport it is silently dropped. Requests with several parts are packed
 * into that text as JSON or as a separated list. The senders return nothing: an answer arrives
 * later as a message of its own through plat_receive. The splitting helper here also serves the
 * receiving side.
 */
#include "platform/PlatBridge.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "platform/HostTransport.h"
#include "platform/PlatMsgId.h"

namespace {

// The receiving side splits lists by its own constant of the same value; keep the two equal.
constexpr const char* kListSeparator = "@_@";

} // namespace

void plat_msg_to_plat(int id, const std::string& payload)
{
    if (HostTransport* transport = plat_getTransport())
        transport->sendMessage(id, payload);
}

void plat_msg_to_platEx(const std::string& plugin, const std::string& action, const std::string& json)
{
    if (HostTransport* transport = plat_getTransport())
        transport->sendPluginMessage(plugin, action, json);
}

void plat_config_to_plat(const std::string& text)
{
    if (HostTransport* transport = plat_getTransport())
        transport->sendConfig(text);
}

void plat_LoginToService(int)
{
    plat_msg_to_plat(toInt(PlatMsgId::LoginToService), "");
}

void plat_LogoutSocialService(int)
{
    plat_msg_to_plat(toInt(PlatMsgId::LogoutSocialService), "");
}

void plat_GetFriendList(int, bool invitable)
{
    // The two kinds of list have separate ids, and the receiving side tells by the id alone
    // whether the friends are invitable.
    plat_msg_to_plat(toInt(invitable ? PlatMsgId::GetInviteFriendList : PlatMsgId::GetFriendList), "");
}

void plat_InviteFriends(int, const std::vector<std::string>& ids, const std::string& inviteText)
{
    // The ids go as one string, not as a JSON array: "a" and "b" become "friends":"a,b", and an
    // empty list becomes "".
    const std::string json = "{\"inviteInfo\":" + plat_jsonString(inviteText) +
                             ",\"friends\":" + plat_jsonString(MGF_Helper::string_join(ids, ",")) + "}";
    plat_msg_to_plat(toInt(PlatMsgId::InviteFriends), json);
}

void plat_PayToBuyCoin(const std::string& json)
{
    plat_msg_to_plat(toInt(PlatMsgId::PayToBuyCoin), json);
}

void plat_RatingAlertDismiss(int n)
{
    plat_msg_to_plat(toInt(PlatMsgId::RatingAlertDismiss), std::to_string(n));
}

void plat_MailToSupport(const std::string& subject, const std::string& body, const std::string& recipient)
{
    // The parts are not escaped, so none of them should contain the separator.
    plat_msg_to_plat(toInt(PlatMsgId::MailToSupport), subject + kListSeparator + body + kListSeparator + recipient);
}

void plat_RemoveLocalNofification()
{
    plat_msg_to_plat(toInt(PlatMsgId::RemoveLocalNotification), "");
}

void plat_AddLocalNotification(const std::string& id, const std::string& body, long time, const std::string& type)
{
    // The time is a bare JSON number; the other three values are quoted strings, whose quotes
    // plat_jsonString adds.
    const std::string json = "{\"id\":" + plat_jsonString(id) + ",\"body\":" + plat_jsonString(body) +
                             ",\"time\":" + std::to_string(time) + ",\"type\":" + plat_jsonString(type) + "}";
    plat_msg_to_plat(toInt(PlatMsgId::AddLocalNotification), json);
}

bool plat_DeviceOrientation()
{
    return true;
}

void plat_splitString(const std::string& text, const std::string& separator, std::vector<std::string>& out)
{
    out.clear();
    std::size_t from = 0;
    // "a@_@@_@b" gives "a", "" and "b". An empty text, or one without a separator, leaves a single
    // piece, which onFriendList relies on to recognise a failure. The separator must not be empty,
    // since find would then match at the same place for ever.
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + separator.size())
        out.push_back(text.substr(from, at - from));
    out.push_back(text.substr(from));
}

std::string plat_jsonString(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += engine::format("\\u%04x", static_cast<unsigned char>(c));
            else
                out.push_back(c);
        }
    }
    return out + "\"";
}
