/*
 * Carries messages between players and keeps their invitations, putting the JSON answers together
 * as text. sendMessage writes a mailbox row and a sent record for each receiver; getReceiveMessage
 * counts the mailbox rows by sender and type, and deleteMessage takes them away one at a time. The
 * sent records feed sentList, which gives both sendMessage and getSendMessage their answer. Input
 * is checked in full before a row is written.
 */
#include "backend/Actions.h"

#include "backend/StandInFriends.h"

#include <algorithm>

namespace backend {
namespace {

// A friend may be messaged with the same kind again a day later.
constexpr std::int64_t kResendSeconds = 24 * 60 * 60;
// sendMessage checks a type by the first and the last of these numbers, and the tables store them,
// so a new kind must widen that check and the old ones must keep their values.
constexpr std::int64_t kAskLife = 1;
constexpr std::int64_t kSendLife = 2;
constexpr std::int64_t kAskHelp = 3;
constexpr std::int64_t kGiveHelp = 4;

bool isStandIn(const std::string& name)
{
    return std::ranges::any_of(kStandInFriends, [&name](const auto& f) { return name == f.userName; });
}

} // namespace

// OR IGNORE leaves a row that is already there as it is, so a repeated call changes nothing, but
// new checkpoints in the list do not reach a database that was seeded before.
void Actions::seedStandInFriends()
{
    for (const auto& f : kStandInFriends)
        m_db.run("INSERT OR IGNORE INTO users (name, fb_id, checkpoints, created) VALUES (?, ?, ?, 0)",
                 {std::string(f.userName), std::string(f.fbId), std::string(f.checkpoints)});
}

std::string Actions::sentList(const std::string& sender)
{
    std::string map;
    // A sending drops off the list once it is 86400 seconds old: one made at 1000 is listed at
    // 87399 (1000 > 999) and gone at 87400. A life asked of sf_hazel becomes the entry
    // "sf_hazel|1":"1".
    for (const auto& row : m_db.query("SELECT receiver, type FROM sent WHERE sender = ? AND time > ? ORDER BY rowid",
                                      {sender, m_clock() - kResendSeconds}))
        map += (map.empty() ? "" : ",") + quoted(text(row[0]) + "|" + std::to_string(number(row[1]))) + ":\"1\"";
    return "{\"sendList\":{" + map + "}}";
}

Reply Actions::sendMessage(const rapidjson::Value& body)
{
    const auto sender = stringMember(body, "sendName");
    const auto typeText = stringMember(body, "messageType");
    const auto list = body.FindMember("getList");
    if (!sender || !typeText || list == body.MemberEnd() || !list->value.IsArray())
        return badRequest("sendName, getList and messageType");
    // A type that is no number becomes 0 and so fails the range check below.
    const std::int64_t type = isDecimal(*typeText) ? std::stoll(*typeText) : 0;
    if (type < kAskLife || type > kGiveHelp || !userExists(*sender))
        return badRequest("messageType is 1 to 4 from a known user");
    std::vector<std::string> receivers;
    for (const auto& entry : list->value.GetArray()) {
        if (!entry.IsString())
            return badRequest("getList holds user names");
        // Unknown names and the sender's own are dropped without an error, while an entry that is
        // no text refuses the whole request.
        if (userExists(entry.GetString()) && entry.GetString() != *sender)
            receivers.emplace_back(entry.GetString());
    }
    const std::int64_t now = m_clock();
    m_db.transaction([&] {
        for (const auto& receiver : receivers) {
            m_db.run("INSERT INTO messages (sender, receiver, type, time) VALUES (?, ?, ?, ?)",
                     {*sender, receiver, type, now});
            // deleteMessage does not touch this record, so the sender's list still shows the
            // friend after the receiver has emptied the mailbox.
            m_db.run("INSERT OR REPLACE INTO sent (sender, receiver, type, time) VALUES (?, ?, ?, ?)",
                     {*sender, receiver, type, now});
            // The stand-in friends are generous and quick.
            if (isStandIn(receiver) && (type == kAskLife || type == kAskHelp))
                m_db.run("INSERT INTO messages (sender, receiver, type, time) VALUES (?, ?, ?, ?)",
                         {receiver, *sender, type == kAskLife ? kSendLife : kGiveHelp, now});
        }
        return true;
    });
    return {200, sentList(*sender)};
}

Reply Actions::getSendMessage(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    if (!name)
        return badRequest("userName is a text");
    return {200, sentList(*name)};
}

Reply Actions::getReceiveMessage(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    if (!name)
        return badRequest("userName is a text");
    std::string map;
    // MIN(id) puts the pair with the oldest message first. Two messages of type 1 from sf_hazel,
    // then one of type 2 from sf_rowan, give "sf_hazel|1":"2","sf_rowan|2":"1".
    for (const auto& row : m_db.query("SELECT sender, type, COUNT(*) FROM messages WHERE receiver = ? "
                                      "GROUP BY sender, type ORDER BY MIN(id)",
                                      {*name}))
        map += (map.empty() ? "" : ",") + quoted(text(row[0]) + "|" + std::to_string(number(row[1]))) + ":" +
               quoted(std::to_string(number(row[2])));
    return {200, "{\"message\":{" + map + "}}"};
}

Reply Actions::deleteMessage(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto key = stringMember(body, "key");
    // A missing key and a key without a bar both end as npos, so the check below has to test bar
    // before it cuts the key.
    const auto bar = key ? key->find('|') : std::string::npos;
    if (!name || bar == std::string::npos || !isDecimal(key->substr(bar + 1)))
        return badRequest("userName and a key of sender|type");
    // One message of the pair goes; the mailbox shows the others again.
    m_db.run("DELETE FROM messages WHERE id = (SELECT MIN(id) FROM messages WHERE receiver = ? AND sender = ? AND "
             "type = ?)",
             {*name, key->substr(0, bar), static_cast<std::int64_t>(std::stoll(key->substr(bar + 1)))});
    // The key is echoed even when nothing matched: MIN over no rows is NULL, which equals no id,
    // so no row is deleted.
    return {200, "{\"key\":" + quoted(*key) + "}"};
}

std::string Actions::inviteList(const std::string& name)
{
    std::string list;
    for (const auto& row : m_db.query("SELECT fb_id FROM invites WHERE user = ? ORDER BY rowid", {name}))
        list += (list.empty() ? "" : ",") + quoted(text(row[0]));
    return "{\"inviteList\":[" + list + "]}";
}

Reply Actions::getInviteList(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    if (!name)
        return badRequest("userName is a text");
    return {200, inviteList(*name)};
}

Reply Actions::inviteFriend(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto list = body.FindMember("friendList");
    if (!name || list == body.MemberEnd() || !list->value.IsArray() || !userExists(*name))
        return badRequest("userName and friendList");
    for (const auto& id : list->value.GetArray())
        if (!id.IsString() || !isUserName(id.GetString()))
            return badRequest("friendList holds social ids");
    // The ids were all checked above, so a bad one leaves no part of the list stored. The answer
    // holds the user's earlier invitations too.
    m_db.transaction([&] {
        for (const auto& id : list->value.GetArray())
            m_db.run("INSERT OR IGNORE INTO invites (user, fb_id) VALUES (?, ?)", {*name, std::string(id.GetString())});
        return true;
    });
    return {200, inviteList(*name)};
}

} // namespace backend
