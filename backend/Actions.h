#pragma once

#include "backend/Database.h"
#include "backend/Reply.h"

#include <rapidjson/document.h>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace backend {

/// The cloud functions the game calls, one member each. A request that lacks a member, or carries one of the wrong
/// type, gets a 400 and changes nothing.
class Actions
{
public:
    using Clock = std::function<std::int64_t()>;

    Actions(Database& database, Clock clock);

    /// Runs the named action on a parsed body; 404 for a name the server does not serve.
    Reply run(const std::string& action, const rapidjson::Value& body);

private:
    using Handler = Reply (Actions::*)(const rapidjson::Value&);

    Reply userLogin(const rapidjson::Value& body);
    Reply faceBookLogin(const rapidjson::Value& body);
    Reply updateMoney(const rapidjson::Value& body);
    Reply getUserRecord(const rapidjson::Value& body);
    Reply setUserRecord(const rapidjson::Value& body);
    Reply updateCheckpointData(const rapidjson::Value& body);
    Reply getFriend(const rapidjson::Value& body);
    Reply getVersion(const rapidjson::Value& body);

    bool userExists(const std::string& name);
    std::string newUserName();
    bool createUser(const std::string& name, const std::string& device);
    /// The user's name, diamonds, beans and level records, as the login replies carry them.
    std::string userData(const std::string& name);

    Database& m_db;
    Clock m_clock;
    std::map<std::string, Handler> m_handlers;
};

/// A member that is a string, or nothing.
std::optional<std::string> stringMember(const rapidjson::Value& body, const char* key);
std::optional<std::int64_t> intMember(const rapidjson::Value& body, const char* key);
/// A user name the server accepts: short, printable, and free of the "|" that level records use.
bool isUserName(const std::string& name);
/// "id|score|stars", three decimal numbers.
bool isLevelRecord(const std::string& text);
bool isDecimal(const std::string& text);
std::string quoted(const std::string& text);

} // namespace backend
