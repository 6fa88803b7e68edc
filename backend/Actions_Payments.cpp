/*
 * Stores payment orders, hands out their coins and binds platform accounts to users. userPay keeps
 * the whole request as the order's record, paymentVertify notes a verdict on it, and
 * getServerMoney reads the coins back out of the record and flags the order as credited. These
 * three share the payments table, and an order must be stored before the other two can find it.
 * platLogin works apart from them, on platform_users.
 */
#include "backend/Actions.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace backend {
namespace {

// Counts the bytes of a single text member, orderID or errorInfo: 4096 pass, 4097 do not.
constexpr std::size_t kLongestRecord = 4096;
// These numbers go out as FBStatus, as do those of faceBookLogin, so the two sets must stay equal.
constexpr int kSameUser = 1;
constexpr int kNewAccount = 2;
constexpr int kBoundElsewhere = 4;

} // namespace

Reply Actions::userPay(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto order = stringMember(body, "orderID");
    if (!name || !order || order->empty() || order->size() > kLongestRecord)
        return badRequest("userName and orderID");
    // The same order may come more than once; it is stored the first time and acknowledged every time.
    rapidjson::StringBuffer buffer;
    // The whole body is written back to JSON, not just the checked members, because getServerMoney
    // looks for "coins" in it later.
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    body.Accept(writer);
    m_db.run("INSERT OR IGNORE INTO payments (order_id, user, record) VALUES (?, ?, ?)",
             {*order, *name, std::string(buffer.GetString())});
    return {200, "{\"order\":" + quoted(*order) + "}"};
}

Reply Actions::errorPayment(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto info = stringMember(body, "errorInfo");
    if (!name || !info || info->size() > kLongestRecord)
        return badRequest("userName and errorInfo");
    m_db.run("INSERT INTO payment_errors (user, info) VALUES (?, ?)", {*name, *info});
    return {200, "{}"};
}

// A verdict on an order that is not stored updates no row and is still answered with 200.
Reply Actions::paymentVertify(const rapidjson::Value& body)
{
    const auto verdict = body.FindMember("vertifyRet");
    const auto order = stringMember(body, "orderID");
    const auto info = stringMember(body, "vertifyInfo");
    if (verdict == body.MemberEnd() || !verdict->value.IsBool() || !order || !info)
        return badRequest("vertifyRet, orderID and vertifyInfo");
    // A Cell holds an integer or a text, so the verdict is stored as 1 or 0.
    m_db.run("UPDATE payments SET verified = ? WHERE order_id = ?",
             {static_cast<std::int64_t>(verdict->value.GetBool() ? 1 : 0), *order});
    return {200, "{}"};
}

Reply Actions::getServerMoney(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto order = stringMember(body, "order");
    if (!name || !order)
        return badRequest("userName and order");
    // Orders of the publisher's platform that this server holds, credited once each.
    std::string money;
    // An unknown order, another user's order and one already credited all find no row and get the
    // same empty serverMoney. An order A1 whose record has "coins":50 gives "A1":"50" the first
    // time and nothing after that.
    const auto row =
        m_db.first("SELECT record FROM payments WHERE order_id = ? AND user = ? AND credited = 0", {*order, *name});
    if (row) {
        rapidjson::Document record;
        record.Parse(text((*row)[0]).c_str());
        // The type is tested before GetInt64, which must not be called on another type. A record
        // without whole-number coins counts as 0 and is flagged as credited all the same.
        const std::int64_t coins = record.IsObject() && record.HasMember("coins") && record["coins"].IsInt64()
                                       ? record["coins"].GetInt64()
                                       : 0;
        m_db.run("UPDATE payments SET credited = 1 WHERE order_id = ?", {*order});
        money = quoted(*order) + ":" + quoted(std::to_string(coins));
    }
    return {200, "{\"serverMoney\":{" + money + "}}"};
}

Reply Actions::platLogin(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto platName = stringMember(body, "platName");
    const auto platId = stringMember(body, "platId");
    if (!name || !platName || !platId || !isUserName(*platId) || (!name->empty() && !isUserName(*name)))
        return badRequest("userName, platName and platId");
    std::string user = name->empty() ? newUserName() : *name;
    createUser(user, "");
    // The platform's name is part of the key, so id 77 on two platforms makes two accounts.
    const std::string key = *platName + ":" + *platId;
    int status = kNewAccount;
    // An existing binding wins over the name in the request: if the id belongs to ann and bob logs
    // in with it, the status is 4 and the answer carries ann's data.
    if (const auto bound = m_db.first("SELECT user FROM platform_users WHERE plat_id = ?", {key})) {
        status = text((*bound)[0]) == user ? kSameUser : kBoundElsewhere;
        user = text((*bound)[0]);
    } else {
        m_db.run("INSERT INTO platform_users (plat_id, user) VALUES (?, ?)", {key, user});
    }
    return {200, "{\"FBStatus\":" + std::to_string(status) +
                     ",\"NeedUpdate\":0,\"messageNum\":0,\"userData\":" + userData(user) + "}"};
}

Reply Actions::userTransfer(const rapidjson::Value& body)
{
    const auto name = stringMember(body, "userName");
    const auto platform = stringMember(body, "platform");
    if (!name || !platform || !userExists(*name))
        return badRequest("a known userName and platform");
    // This server announces no move, so it keeps the player's name.
    return {200, "{\"ret\":true,\"newUserName\":" + quoted(*name) + "}"};
}

} // namespace backend
