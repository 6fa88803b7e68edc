/*
 * Routes each request by its action name to a member function and holds the helpers those
 * functions share: typed reads from the body, text checks, JSON quoting and access to user rows.
 * An unknown name is answered before the body is looked at, and a body that is no object never
 * reaches a handler, so handlers can search it for members at once. Replies are put together as
 * JSON text by hand, which is why free text has to pass through quoted.
 */
#include "backend/Actions.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <random>

namespace backend {
namespace {

constexpr std::size_t kLongestName = 64;
// Nine digits at most, so the largest number is 999999999 and fits a 32-bit integer.
constexpr std::size_t kLongestNumber = 9;

} // namespace

// The database is held by reference and must outlive this object. It is written to during
// construction, so its tables have to exist by then.
Actions::Actions(Database& database, Clock clock) : m_db(database), m_clock(std::move(clock))
{
    m_handlers = {
        {"userLogin", &Actions::userLogin},
        {"FaceBook_Login", &Actions::faceBookLogin},
        {"updateMoney", &Actions::updateMoney},
        {"getUserRecord", &Actions::getUserRecord},
        {"setUserRecord", &Actions::setUserRecord},
        {"updateCheckpointData", &Actions::updateCheckpointData},
        {"getFriend", &Actions::getFriend},
        {"getVersion", &Actions::getVersion},
        {"sendMessage", &Actions::sendMessage},
        {"getSendMessage", &Actions::getSendMessage},
        {"getReceiveMessage", &Actions::getReceiveMessage},
        {"deleteMessage", &Actions::deleteMessage},
        {"getInviteList", &Actions::getInviteList},
        {"inviteFriend", &Actions::inviteFriend},
        {"getFarmData", &Actions::getFarmData},
        {"startPlant", &Actions::startPlant},
        {"useNutriment", &Actions::useNutriment},
        {"harvestPlant", &Actions::harvestPlant},
        {"stealPlant", &Actions::stealPlant},
        {"getStealList", &Actions::getStealList},
        {"userPay", &Actions::userPay},
        {"errorPayment", &Actions::errorPayment},
        {"paymentVertify", &Actions::paymentVertify},
        {"getServerMoney", &Actions::getServerMoney},
        {"Plat_Login", &Actions::platLogin},
        {"userTransfer", &Actions::userTransfer},
    };
    seedStandInFriends();
    seedStandInFarms();
}

Reply Actions::run(const std::string& action, const rapidjson::Value& body)
{
    const auto handler = m_handlers.find(action);
    if (handler == m_handlers.end())
        return {404, "{\"error\":\"no such action\"}"};
    // RapidJSON allows a member search only on an object, and the handlers search without asking
    // again.
    if (!body.IsObject())
        return badRequest("the body is no object");
    return (this->*handler->second)(body);
}

std::optional<std::string> stringMember(const rapidjson::Value& body, const char* key)
{
    const auto member = body.FindMember(key);
    if (member == body.MemberEnd() || !member->value.IsString())
        return std::nullopt;
    // The length is passed along so that a zero character inside the string does not cut it short.
    return std::string(member->value.GetString(), member->value.GetStringLength());
}

std::optional<std::int64_t> intMember(const rapidjson::Value& body, const char* key)
{
    const auto member = body.FindMember(key);
    // A number written as 5.0 parses as a double and is refused, as is the string "5".
    if (member == body.MemberEnd() || !member->value.IsInt64())
        return std::nullopt;
    return member->value.GetInt64();
}

bool isUserName(const std::string& name)
{
    // The comparison with the space also shuts out control characters such as tabs and line
    // breaks.
    return !name.empty() && name.size() <= kLongestName &&
           std::ranges::all_of(name, [](char c) { return c > ' ' && c != '|' && c != '"' && c != '\\'; });
}

bool isDecimal(const std::string& text)
{
    return !text.empty() && text.size() <= kLongestNumber &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

// In "12|3400|3" the bars stand at 2 and 7, which gives the parts 12, 3400 and 3. A fourth field
// fails, because the last part would then contain a bar, and so does an empty part.
bool isLevelRecord(const std::string& text)
{
    const auto first = text.find('|');
    const auto second = first == std::string::npos ? first : text.find('|', first + 1);
    if (second == std::string::npos)
        return false;
    return isDecimal(text.substr(0, first)) && isDecimal(text.substr(first + 1, second - first - 1)) &&
           isDecimal(text.substr(second + 1));
}

std::string quoted(const std::string& text)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The writer adds the surrounding quotes and escapes what JSON requires, so the result goes
    // into a reply as it is.
    writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size()));
    return buffer.GetString();
}

bool Actions::userExists(const std::string& name)
{
    return m_db.first("SELECT 1 FROM users WHERE name = ?", {name}).has_value();
}

std::string Actions::newUserName()
{
    static std::mt19937_64 generator{std::random_device{}()};
    for (;;) {
        // The letter p and a number of up to twelve digits, without padding; a name already taken
        // leads to another draw.
        std::string name = "p" + std::to_string(generator() % 1000000000000ull);
        if (!userExists(name))
            return name;
    }
}

bool Actions::createUser(const std::string& name, const std::string& device)
{
    // A name that is already taken keeps its row, with its device and creation time.
    return m_db.run("INSERT OR IGNORE INTO users (name, device, created) VALUES (?, ?, ?)", {name, device, m_clock()});
}

std::string Actions::userData(const std::string& name)
{
    const auto row = m_db.first("SELECT money, bean, checkpoints FROM users WHERE name = ?", {name});
    if (!row)
        return "{}";
    // The level records go in unquoted, so that column must itself hold valid JSON.
    return "{\"userName\":" + quoted(name) + ",\"money\":" + std::to_string(number((*row)[0])) +
           ",\"bean\":" + std::to_string(number((*row)[1])) + ",\"checkpoint\":" + text((*row)[2]) + "}";
}

Reply Actions::getVersion(const rapidjson::Value&)
{
    // The two literals join into one JSON text, and the first ends inside funSwitch; braces and
    // commas have to match across both.
    return {200,
            R"({"funSwitch":{"rateOpen":1,"farmOpen":1,"shopOpen":1,"showTask":0,"ad1":3,"ad2":2,"ad3":1,)"
            R"("adPercent":50,"userTransfer":{"transfer":0}},"gameConfig":{"gameVersion":"1.0.0","forceUpdate":0}})"};
}

} // namespace backend
