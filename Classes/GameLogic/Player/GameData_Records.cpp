/*
 * Fetches the player's numbered records from the back-end, keeps them in userRecords, sends single
 * ones back and pays the rewards tied to certain ids. userRecordLoaded gates the readers: until a
 * fetch has succeeded, getRecord and getSystemReward send the request and hand out nothing, and
 * "notify_init_userRecord" tells when to ask again. A record that is set takes effect once the
 * back-end echoes it: NET_setUserRecord then caches it and passes it to handleUserRecord, which
 * pays and saves.
 */
#include "GameLogic/Player/GameData.h"

#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

namespace {

constexpr float kRecordWait = 10;

// What accepting a one-time record pays.
struct RecordReward
{
    const char* id;
    // Zero in money or bean means that currency is not paid; a row with both set would pay both.
    int money;
    int bean;
    const char* source;
};
constexpr RecordReward kRecordRewards[] = {{"1", 20, 0, "Google+的+1"},
                                           {"2", 0, 200, "Google+的分享"},
                                           {"3", 5, 0, "Google+的Follow"},
                                           {"4", 5, 0, "Facebook的Like"}};
// Records that carry a reward granted from the back-end's side.
constexpr const char* kSystemMoney = "10";
constexpr const char* kSystemBean = "11";

} // namespace

// True means the records are already cached; false means a request went out and NET_getUserRecord
// will deal with the answer. A showWait of 0 keeps the fetch silent, as the readers below need.
bool GameData::getUserRecord(int showWait)
{
    if (userRecordLoaded)
        return true;
    if (showWait > 0)
        showWaitDlg(kRecordWait);
    // requestDoc is shared by the requests, so SetObject must first drop the members of the last
    // one.
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    send("getUserRecord", &GameData::NET_getUserRecord);
    return false;
}

void GameData::NET_getUserRecord(bool ok, const std::string& text)
{
    engine::log("getUserRecord return:%s,success:%d", text.c_str(), ok ? 1 : 0);
    // Taken down before any check, so that no early return leaves the dialog standing. A bad reply
    // leaves userRecordLoaded false, and the next read asks again.
    removeWaitDlg();
    rapidjson::Document reply;
    if (!ok || !MGF_Helper::json_readFromString(text, reply) || !reply.IsObject() || !reply.HasMember("userRecord") ||
        !reply["userRecord"].IsObject())
        return;
    const rapidjson::Value& records = reply["userRecord"];
    // Integers are kept as text and other values skipped: {"1": 5, "2": "x"} stores just "1" as
    // "5". An id already cached keeps its value, so a record set while the fetch was under way is
    // not overwritten.
    for (const auto& record : records.GetObject()) {
        if (record.value.IsInt())
            userRecords.try_emplace(record.name.GetString(), MGF_Helper::string_itoa(record.value.GetInt()));
    }
    userRecordLoaded = true;
    post("notify_init_userRecord", "", true);
}

void GameData::setUserRecord(const std::string& recordId, const std::string& recordData)
{
    requestDoc.SetObject();
    auto& allocator = requestDoc.GetAllocator();
    requestDoc.AddMember("userName", rapidjson::Value(userName.c_str(), allocator), allocator);
    requestDoc.AddMember("recordId", rapidjson::Value(recordId.c_str(), allocator), allocator);
    requestDoc.AddMember("recordData", rapidjson::Value(recordData.c_str(), allocator), allocator);
    send("setUserRecord", &GameData::NET_setUserRecord);
    showWaitDlg(kRecordWait);
}

void GameData::NET_setUserRecord(bool ok, const std::string& text)
{
    engine::log("NET_setUserRecord return:%s,success:%d", text.c_str(), ok ? 1 : 0);
    removeWaitDlg();
    if (!ok) {
        post("notify_set_userRecord", "", true);
        return;
    }
    engine::log("玩家远程存档储存成功");
    rapidjson::Document reply;
    // A reply that is no object carries neither a refusal nor a record: nothing more happens.
    if (!MGF_Helper::json_readFromString(text, reply) || !reply.IsObject())
        return;
    // A reply without "ret" counts as accepted; 0 is the refusal.
    if (reply.HasMember("ret") && MGF_Helper::json_readInt(reply, "ret", 1) == 0) {
        engine::log("远程存档设置失败");
        post("notify_set_userRecord", "", true);
        return;
    }
    if (!reply.HasMember("recordId") || !reply.HasMember("recordData"))
        return;
    const std::string id = MGF_Helper::json_readString(reply, "recordId", "");
    const std::string data = MGF_Helper::json_readString(reply, "recordData", "");
    userRecords[id] = data;
    post("notify_set_userRecord", id + "_" + data, true);
    handleUserRecord(id, data);
}

// Ids "1" to "4" pay a fixed amount whatever recordData says; for "10" and "11" recordData is
// itself the amount, so "25" under "10" adds 25 diamonds. Other ids pay nothing.
void GameData::handleUserRecord(const std::string& recordId, const std::string& recordData)
{
    for (const auto& reward : kRecordRewards) {
        if (recordId != reward.id)
            continue;
        if (reward.money > 0) {
            AddMoney(static_cast<unsigned>(reward.money), true);
            created("钻石", reward.source, reward.money);
        }
        if (reward.bean > 0) {
            AddBean(static_cast<unsigned>(reward.bean), true);
            created("豆子", reward.source, reward.bean);
        }
    }
    // A system reward is the record's number, 0 when it holds none; a negative one adds nothing.
    if (recordId == kSystemMoney || recordId == kSystemBean) {
        const int amount = MGF_Helper::string_atoi(recordData, 0);
        const bool diamonds = recordId == kSystemMoney;
        if (amount >= 0 && diamonds)
            AddMoney(static_cast<unsigned>(amount), true);
        else if (amount >= 0)
            AddBean(static_cast<unsigned>(amount), true);
        created(diamonds ? "钻石" : "豆子", "系统奖励", recordData);
    }
    saveUserDataLocal();
}

// On true, out runs parallel to ids, with an empty string for a record the player lacks: asking
// for "1" and "9" when just "1" holds "5" gives "5" and "". On false, out is empty.
bool GameData::getRecord(const std::vector<std::string>& ids, std::vector<std::string>& out)
{
    out.clear();
    if (!userRecordLoaded) {
        getUserRecord(0);
        return false;
    }
    for (const std::string& id : ids) {
        const auto record = userRecords.find(id);
        out.push_back(record == userRecords.end() ? std::string() : record->second);
    }
    return true;
}

// Pays the system rewards and reports them in out, which is not cleared first; an entry the caller
// already has there stays.
void GameData::getSystemReward(std::map<std::string, std::string>& out)
{
    if (!userRecordLoaded) {
        getUserRecord(0);
        return;
    }
    for (const char* id : {kSystemMoney, kSystemBean}) {
        const auto record = userRecords.find(id);
        if (record == userRecords.end())
            continue;
        out.try_emplace(id, record->second);
        handleUserRecord(id, record->second);
    }
}
