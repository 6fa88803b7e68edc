/*
 * Matches the host's answers to the requests that caused them. actMsg opens a session and sends
 * its id along; callback takes the echoed id, closes that session and passes the answer on, either
 * to the review code or as a notification. The list of open sessions is the state both directions
 * share.
 */
#include "MGF/Plat/MGF_Plat_Session.h"

#include "MGF/App/MGF_App.h"
#include "MGF/Plat/MGF_Plat_Json.h"
#include "MGF/Plat/MGF_Plat_Review.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "platform/PlatBridge.h"

#include <rapidjson/document.h>

#include <algorithm>

std::vector<std::string> MGF_Plat_Session::m_vSessions;

namespace {

constexpr const char* kReviewNotify = "MGF_Plat_Review";

} // namespace

std::string MGF_Plat_Session::createSession(const std::string& notify)
{
    // The id is only ever compared with what the host echoes back.
    std::string id =
        std::to_string(MGF_Helper::string_hash(notify.c_str())) + std::to_string(MGF_Helper::time_getCurrentTime());
    // Hash and time are joined as digits, so 12 and 345 give "12345". The same name within one
    // clock tick gives the same id twice; each entry then takes an answer of its own.
    m_vSessions.push_back(id);
    return id;
}

bool MGF_Plat_Session::removeSession(const std::string& session)
{
    const auto found = std::find(m_vSessions.begin(), m_vSessions.end(), session);
    if (found == m_vSessions.end())
        return false;
    m_vSessions.erase(found);
    return true;
}

void MGF_Plat_Session::actMsg(const std::string& plugin, const std::string& action, const std::string& notify,
                              const Params& params, const ListParams& listParams)
{
    MGF_Plat_Json json;
    // The session is open before the message leaves, so an answer that arrives during the send
    // already finds it.
    json.string("actNotifyName", notify).string("actSession", createSession(notify));
    json.strings(params).lists(listParams);
    plat_msg_to_platEx(plugin, action, json.text());
}

void MGF_Plat_Session::callback(const std::string& text)
{
    rapidjson::Document answer;
    if (!MGF_Helper::json_readFromString(text, answer) || !answer.IsObject())
        return;
    const std::string session = MGF_Helper::json_readString(answer, "actSession", "");
    const std::string status = MGF_Helper::json_readString(answer, "actStatus", "");
    const std::string notify = MGF_Helper::json_readString(answer, "actNotifyName", "");
    // Closing comes before dispatch, so a repeated answer finds no session and is dropped.
    if (!removeSession(session)) {
        engine::log("session isn't right");
        return;
    }
    if (notify == kReviewNotify)
        MGF_Plat_Review::callbackSystemReview(status);
    else
        MGF_App::getInstance()->postNotify(notify, text, true);
}
