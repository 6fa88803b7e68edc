/*
 * Logs players in and keeps their money, records and passed levels. Both logins accept an empty or
 * unknown name and hand it to createUser, while the methods that update a player refuse a name
 * that does not exist, so a login comes first. Records and levels are checked when they are
 * stored, because getUserRecord and getFriend put the stored text into their JSON unquoted.
 * Loosening a check on the way in can therefore break the answers on the way out.
 */
#include "backend/Actions.h"

namespace backend {
namespace {

// The social login's verdicts.
constexpr int kSameUser = 1;
constexpr int kNewSocialId = 2;
constexpr int kBoundElsewhere = 4;

// The limit itself is allowed, for money and bean alike: 99999998 passes and 99999999 does not.
constexpr std::int64_t kLargestAmount = 99999998;

// Records that stand for a one-time reward, accepted once per player.
bool isOneTime(const std::string& id)
{
    return id == "1" || id == "2" || id == "3" || id == "4";
}

} // namespace

Reply Actions::userLogin(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    // A missing deviceNumber counts as an empty text, while one that is there but is no text is
    // refused.
    const auto device = body.HasMember("deviceNumber") ? stringMember(body, "deviceNumber") : std::string();
    if (!name || !device)
        return badRequest("userName and deviceNumber are texts");
    if (!name->empty() && !isUserName(*name))
        return badRequest("no such user name");
    // An empty name is a new player; a name the server does not know is taken over, so a save outlives the server.
    const std::string user = name->empty() ? newUserName() : *name;
    createUser(user, *device);
    return {200, "{\"userData\":" + userData(user) + "}"};
}

Reply Actions::faceBookLogin(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto fbId = stringMember(body, "fbId");
    const auto device = body.HasMember("deviceNumber") ? stringMember(body, "deviceNumber") : std::string();
    if (!name || !fbId || !device || !isUserName(*fbId) || (!name->empty() && !isUserName(*name)))
        return badRequest("userName, fbId and deviceNumber are texts");
    std::string user = name->empty() ? newUserName() : *name;
    createUser(user, *device);
    int status = kNewSocialId;
    // fb_id is UNIQUE, so the id is looked up first and written just when no user has it. If it
    // belongs to ann and bob logs in with it, the status is 4 and the answer carries ann's data.
    // Binding a free id replaces the one that the user had before.
    if (const auto bound = m_db.first("SELECT name FROM users WHERE fb_id = ?", {*fbId})) {
        status = text((*bound)[0]) == user ? kSameUser : kBoundElsewhere;
        user = text((*bound)[0]);
    } else {
        m_db.run("UPDATE users SET fb_id = ? WHERE name = ?", {*fbId, user});
    }
    return {200, "{\"FBStatus\":" + std::to_string(status) +
                     ",\"NeedUpdate\":0,\"messageNum\":0,\"userData\":" + userData(user) + "}"};
}

Reply Actions::updateMoney(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto money = intMember(body, "money");
    const auto bean = intMember(body, "bean");
    if (!name || !money || !bean || *money < 0 || *bean < 0 || *money > kLargestAmount || *bean > kLargestAmount)
        return badRequest("userName, money and bean");
    if (!userExists(*name))
        return badRequest("no such user");
    // The amounts are new totals, not changes: 10 followed by 15 leaves 15.
    m_db.run("UPDATE users SET money = ?, bean = ? WHERE name = ?", {*money, *bean, *name});
    return {200, "{\"ret\":1}"};
}

Reply Actions::getUserRecord(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    if (!name)
        return badRequest("userName is a text");
    std::string records;
    // The ids are texts and sort as such, "10" before "2". A user without records gets an empty
    // object.
    for (const auto& row : m_db.query("SELECT id, data FROM records WHERE user = ? ORDER BY id", {*name}))
        records += (records.empty() ? "" : ",") + quoted(text(row[0])) + ":" + text(row[1]);
    return {200, "{\"userRecord\":{" + records + "}}"};
}

Reply Actions::setUserRecord(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto id = stringMember(body, "recordId");
    const auto data = stringMember(body, "recordData");
    if (!name || !id || !data || !isDecimal(*id) || !isDecimal(*data))
        return badRequest("userName, recordId and recordData");
    if (!userExists(*name))
        return badRequest("no such user");
    // Opens with a comma and closes the object, so each return below has to add just the part with
    // "ret".
    const std::string echo = ",\"recordId\":" + quoted(*id) + ",\"recordData\":" + quoted(*data) + "}";
    // A repeated one-time record keeps its first value, yet the echo shows what was sent: after
    // "1" with 5, sending "1" with 9 answers ret 0 and recordData "9", and 5 stays stored.
    if (isOneTime(*id) && m_db.first("SELECT 1 FROM records WHERE user = ? AND id = ?", {*name, *id}))
        return {200, "{\"ret\":0" + echo};
    m_db.run("INSERT OR REPLACE INTO records (user, id, data) VALUES (?, ?, ?)", {*name, *id, *data});
    return {200, "{\"ret\":1" + echo};
}

Reply Actions::updateCheckpointData(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto list = body.FindMember("checkpointList");
    if (!name || list == body.MemberEnd() || !list->value.IsArray())
        return badRequest("userName and checkpointList");
    std::string levels;
    // The new list replaces the stored one as a whole, so levels left out are lost and an empty
    // list stores "[]". One malformed entry refuses them all before the update.
    for (const auto& entry : list->value.GetArray()) {
        if (!entry.IsString() || !isLevelRecord(entry.GetString()))
            return badRequest("a level record is id|score|stars");
        levels += (levels.empty() ? "" : ",") + quoted(entry.GetString());
    }
    if (!userExists(*name))
        return badRequest("no such user");
    m_db.run("UPDATE users SET checkpoints = ? WHERE name = ?", {"[" + levels + "]", *name});
    return {200, "{\"ret\":1}"};
}

Reply Actions::getFriend(const rapidjson::Value& body)
{
    const auto fbId = stringMember(body, "fbId");
    if (!fbId)
        return badRequest("fbId is a text");
    // An id that nobody has is no error: the answer is an empty name with an empty level list.
    const auto row = m_db.first("SELECT name, checkpoints FROM users WHERE fb_id = ?", {*fbId});
    const std::string name = row ? text((*row)[0]) : std::string();
    const std::string levels = row ? text((*row)[1]) : "[]";
    return {200, "{\"friendName\":" + quoted(name) + ",\"friendFBId\":" + quoted(*fbId) +
                     ",\"checkpointData\":" + levels + "}"};
}

} // namespace backend
