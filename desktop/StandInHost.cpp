/*
 * Answers the game's messages with made-up results. The game calls the functions in table(), which
 * lead to onMessage and onPluginMessage; these log the payload, parse it and pick an answer method
 * by message id, or by plugin and action. Answers leave through send(), which logs them and hands
 * them to the post callback. What lasts between calls is the order counter in memory and the login
 * and device id in the data folder.
 */
#include "desktop/StandInHost.h"

#include "desktop/HostFiles.h"
#include "platform/PlatMsgId.h"

#include <netdb.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>
#include <sstream>

namespace host {

namespace {

constexpr int kFullScreenAd = 2;

/// Writes compact JSON objects member by member.
class Json
{
public:
    // The object is opened here and closed by text(), so members can be added only between the
    // two.
    Json() { m_writer.StartObject(); }
    Json& add(const char* key, const std::string& value)
    {
        m_writer.Key(key);
        m_writer.String(value);
        return *this;
    }
    // A string literal passed as the value would land in this overload, because a pointer converts
    // to bool before it converts to std::string. That is why callers wrap literals in std::string.
    Json& add(const char* key, bool value)
    {
        m_writer.Key(key);
        m_writer.Bool(value);
        return *this;
    }
    Json& add(const char* key, int value)
    {
        m_writer.Key(key);
        m_writer.Int(value);
        return *this;
    }
    // Takes the nested object by non-const reference because text() closes it; nothing may be
    // added to it afterwards. Its finished text goes in as it stands, without quotes or escaping.
    Json& add(const char* key, Json& object)
    {
        m_writer.Key(key);
        const std::string text = object.text();
        m_writer.RawValue(text.c_str(), text.size(), rapidjson::kObjectType);
        return *this;
    }
    // Call it once, as the last step: it ends the object before it reads the buffer.
    std::string text()
    {
        m_writer.EndObject();
        return m_buffer.GetString();
    }

private:
    // The buffer is declared before the writer, whose initializer takes a reference to it.
    rapidjson::StringBuffer m_buffer;
    rapidjson::Writer<rapidjson::StringBuffer> m_writer{m_buffer};
};

/// The host name of a URL, or the text itself when it is no URL: no scheme, user, port or path.
std::string hostOf(const std::string& address)
{
    std::string host = address;
    if (const auto scheme = host.find("://"); scheme != std::string::npos)
        host.erase(0, scheme + 3);
    // The path goes before the user is looked for, so that an "@" in a path is not taken for the
    // end of a user name. "me@farm:8080/a@b" becomes "me@farm:8080", then "farm:8080", and in the
    // end "farm".
    host = host.substr(0, host.find_first_of("/?#"));
    if (const auto user = host.rfind('@'); user != std::string::npos)
        host.erase(0, user + 1);
    // An IPv6 address has colons of its own, so it is cut at its bracket and not at the first
    // colon: "[::1]:80" gives "::1".
    if (host.starts_with('['))
        return host.substr(1, host.find(']') - 1);
    return host.substr(0, host.find(':'));
}

bool resolves(const std::string& host)
{
    if (host.empty())
        return false;
    addrinfo hints{};
    // Asking for one socket type keeps the resolver from listing each address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const bool ok = getaddrinfo(host.c_str(), nullptr, &hints, &found) == 0;
    if (found)
        freeaddrinfo(found);
    return ok;
}

// Gives "" for a missing member, one of another type, or a value that is no object. A payload that
// fails to parse leaves the document null, so the answer methods can read from it without checking
// first.
std::string stringOf(const rapidjson::Value& object, const char* key)
{
    if (!object.IsObject())
        return {};
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

// Gives 0 in the same cases, and also for a number with a fraction or one outside the range of
// int.
int intOf(const rapidjson::Value& object, const char* key)
{
    if (!object.IsObject())
        return 0;
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : 0;
}

} // namespace

// The options are moved into m_options first, as the members are declared in that order, so the
// device id must be read through m_options and not through the parameter. The picture server is
// borrowed and may be null; user() and friendList() then leave the picture's address empty.
StandInHost::StandInHost(StandInHostOptions options, Post post, const PictureServer* pictures)
    : m_options(std::move(options)), m_post(std::move(post)), m_pictures(pictures),
      m_deviceId(HostFiles(m_options.dataFolder).deviceId())
{}

TillerhavenHost StandInHost::table()
{
    // Entries not set below stay null. The lambdas capture nothing, so that they convert to plain
    // function pointers, and get the object back from the context. This object must therefore stay
    // at its address for as long as the game uses the table.
    TillerhavenHost table{};
    table.context = this;
    table.message = [](void* self, int id, const char* payload) {
        static_cast<StandInHost*>(self)->onMessage(id, payload ? payload : "");
    };
    table.pluginMessage = [](void* self, const char* plugin, const char* action, const char* json) {
        static_cast<StandInHost*>(self)->onPluginMessage(plugin ? plugin : "", action ? action : "", json ? json : "");
    };
    table.config = [](void* self, const char* text) {
        static_cast<StandInHost*>(self)->note(std::string("configuration ") + (text ? text : ""));
    };
    return table;
}

void StandInHost::send(int id, const std::string& payload)
{
    note("-> " + std::to_string(id) + " " + payload);
    m_post(id, payload);
}

void StandInHost::note(const std::string& what) const
{
    if (m_options.verbose)
        std::fprintf(stderr, "host: %s\n", what.c_str());
}

void StandInHost::launch()
{
    send(toInt(PlatMsgId::AppInfo), Json()
                                        .add("version", m_options.appVersion)
                                        .add("app_name", std::string("Tillerhaven"))
                                        .add("phoneVersion", std::string("Linux"))
                                        .add("deviceName", std::string("Desktop"))
                                        .add("phoneModel", std::string("PC"))
                                        .add("app_channel", std::string("desktop"))
                                        .add("app_dl_url", std::string())
                                        .text());
    send(toInt(PlatMsgId::DeviceId), m_deviceId);
    // logIn() would answer a failed login when offline. The test here keeps that answer for logins
    // the game asks for, so an offline start sends nothing about the social network.
    if (rememberedLogin() && !m_options.offline)
        logIn();
}

void StandInHost::onMessage(int id, const std::string& payload)
{
    note("<- " + std::to_string(id) + " " + payload);
    // Not every payload is JSON: AdReadyStatus brings a comma-separated list. Such cases use the
    // raw payload, and the document is then ignored.
    rapidjson::Document request;
    request.Parse(payload.c_str(), payload.size());
    switch (static_cast<PlatMsgId>(id)) {
    case PlatMsgId::SystemService: answerSystemService(request); break;
    case PlatMsgId::PayToBuyCoin: answerPurchase(request); break;
    // The receipt goes back unchanged under the other id, so every check of a payment succeeds.
    case PlatMsgId::VerifyPay: send(toInt(PlatMsgId::VerifyPayValid), payload); break;
    case PlatMsgId::LoginToService: logIn(); break;
    case PlatMsgId::LogoutSocialService: logOut(); break;
    // Both lists share one method, and each answer carries the id of its request.
    case PlatMsgId::GetFriendList: answerFriends(toInt(PlatMsgId::GetFriendList), false); break;
    case PlatMsgId::GetInviteFriendList: answerFriends(toInt(PlatMsgId::GetInviteFriendList), true); break;
    case PlatMsgId::InviteFriends: answerInvite(request); break;
    case PlatMsgId::Ad: answerAd(request); break;
    case PlatMsgId::AdReadyStatus: answerAdReady(payload); break;
    case PlatMsgId::SdkFunc: answerSdkFunc(request); break;
    default: break; // Addresses, mail, events, notifications, analytics and shares: logged above, and that is all.
    }
}

void StandInHost::onPluginMessage(const std::string& plugin, const std::string& action, const std::string& json)
{
    note("<- " + plugin + " " + action + " " + json);
    rapidjson::Document request;
    request.Parse(json.c_str(), json.size());
    // Only this plugin is told apart by name. For any other, the action alone decides whether
    // there is an answer.
    if (plugin == "SystemDialog")
        answerSession(action, request);
    else
        answerAction(action, request);
}

// The game asks whether its back-end's host can be reached before it says anything to it: code 0 when the name
// resolves, 1 when it does not or the host plays offline. The back-end's base address comes along.
void StandInHost::answerSystemService(const rapidjson::Value& request)
{
    const std::string func = stringOf(request, "func");
    if (func != "getIpByHostname")
        return;
    // Past the test above the request is known to be an object, since stringOf gives "" for
    // anything else. A missing "info" leaves the host name empty, which resolves() refuses, so the
    // code is 1.
    const auto found = request.IsObject() ? request.FindMember("info") : request.MemberEnd();
    const std::string asked = found != request.MemberEnd() ? stringOf(found->value, "hostname") : std::string();
    // The offline test comes first, so that no name is looked up when the host plays offline.
    const int code = !m_options.offline && resolves(hostOf(asked)) ? 0 : 1;
    Json info;
    info.add("code", code);
    send(toInt(PlatMsgId::SystemService),
         Json().add("func", func).add("ret", code == 0).add("hostname", m_options.backendUrl).add("info", info).text());
}

// Every purchase goes through at once, with nothing paid: the diamonds asked for, the pack echoed, and an order
// number that no other purchase of this data folder has.
void StandInHost::answerPurchase(const rapidjson::Value& request)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const long long stamp = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    // The counter separates two purchases in the same millisecond; the time separates runs, as the
    // counter starts from 1 in each.
    const std::string order = "desktop-" + std::to_string(stamp) + "-" + std::to_string(++m_orders);
    const std::string result =
        Json().add("coins", intOf(request, "money")).add("ex", stringOf(request, "ex")).add("orderID", order).text();
    // A "0" stands before the object, so the payload as a whole is not JSON. A request with money
    // 60 is answered with 0{"coins":60, and so on.
    send(toInt(PlatMsgId::PayToBuyCoin), "0" + result);
}

// Every network has an ad ready, always.
void StandInHost::answerAdReady(const std::string& platforms)
{
    // One answer goes out per name: "a,b" sends two, an empty list none.
    std::istringstream list(platforms);
    for (std::string platform; std::getline(list, platform, ',');)
        send(toInt(PlatMsgId::AdReadyStatus), Json().add("plat", platform).add("isReady", true).text());
}

// A video "plays" and ends at once; banners and interstitials are simply not shown.
void StandInHost::answerAd(const rapidjson::Value& request)
{
    const std::string platforms = stringOf(request, "plat");
    // Anything but a request to show this type of ad ends here without an answer.
    if (stringOf(request, "action") != "show" || intOf(request, "type") != kFullScreenAd)
        return;
    // The names are searched for anywhere in the text, in this order, so "adcolony,chartboost"
    // finishes as chartboost.
    for (const char* video : {"chartboost", "adcolony"})
        if (platforms.find(video) != std::string::npos) {
            send(toInt(PlatMsgId::AdReceive),
                 Json().add("act", std::string("finish")).add("plat", std::string(video)).text());
            // One request gets one finished video, even when both networks are named.
            return;
        }
}

void StandInHost::answerSdkFunc(const rapidjson::Value& request)
{
    Json answer;
    // "func" and "notify" are echoed from the request. Comparing "func" with "setUserID" below
    // also proves that the request is an object, which HasMember requires.
    answer.add("func", stringOf(request, "func")).add("ret", true).add("notify", stringOf(request, "notify"));
    // The publisher's SDK knows the player by the id the game gives it.
    if (stringOf(request, "func") == "setUserID" && request.HasMember("info"))
        answer.add("userID", stringOf(request["info"], "playerID"));
    send(toInt(PlatMsgId::SdkFunc), answer.text());
}

// The publisher's login always succeeds, for a player of this machine.
void StandInHost::answerAction(const std::string& action, const rapidjson::Value& request)
{
    // Other actions get no answer at all.
    if (action != "plat_login" && action != "plat_logout")
        return;
    // Logging out is answered with the same fields as logging in, user id included. That id comes
    // from the device id, so it stays the same from run to run with one data folder.
    send(toInt(PlatMsgId::ActionResponse), Json()
                                               .add("actStatus", std::string("success"))
                                               .add("actName", action)
                                               .add("actNotifyName", stringOf(request, "actNotifyName"))
                                               .add("actSession", stringOf(request, "actSession"))
                                               .add("plat", std::string("vanta"))
                                               .add("userID", "desktop-" + m_deviceId)
                                               .text());
}

// The host's dialogs would lead to a store or another application; the player here stays, as after "later".
void StandInHost::answerSession(const std::string& action, const rapidjson::Value& request)
{
    // Each action is answered, whatever its name, with the notify name and session echoed, or ""
    // where the request has none.
    send(toInt(PlatMsgId::SessionResponse), Json()
                                                .add("actStatus", std::string("later"))
                                                .add("actName", action)
                                                .add("actNotifyName", stringOf(request, "actNotifyName"))
                                                .add("actSession", stringOf(request, "actSession"))
                                                .text());
}

} // namespace host
