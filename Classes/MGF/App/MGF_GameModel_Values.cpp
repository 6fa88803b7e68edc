/*
 * Converts parsed JSON into engine values and keeps them in two separate tables. Configuration
 * files pass through addValueMap, which never replaces a key already there, while setValue does.
 * The server configuration is replaced as a whole by setServerConfig and read through typed
 * getters, whose return value tells a value of the wrong kind from a missing key. Objects and
 * lists are converted by recursion between valueOf, listOf and s_pushValueMap.
 */
#include "MGF/App/MGF_GameModel.h"

#include "MGF/Util/MGF_Assert.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"
#include "engine/io/PropertyList.h"

#include <rapidjson/document.h>

namespace {

constexpr int kConfigFormat = 1;

// Declared ahead because listOf and valueOf call each other.
engine::Value valueOf(const rapidjson::Value& json);

engine::ValueVector listOf(const rapidjson::Value& array)
{
    engine::ValueVector list;
    for (const auto& element : array.GetArray())
        list.push_back(valueOf(element));
    return list;
}

// Whole numbers beyond 32 bits keep their low 32 bits, as the stored values always have.
engine::Value valueOf(const rapidjson::Value& json)
{
    if (json.IsObject()) {
        engine::ValueMap map;
        s_pushValueMap(map, json);
        return map;
    }
    // The narrow test comes first, since a number that fits 32 bits also passes IsInt64.
    if (json.IsInt())
        return json.GetInt();
    // 4294967297 is stored as 1, and 3000000000 as -1294967296.
    if (json.IsInt64())
        return static_cast<int>(static_cast<std::uint32_t>(json.GetInt64()));
    if (json.IsDouble())
        return json.GetDouble();
    if (json.IsBool())
        return json.GetBool();
    if (json.IsString())
        return std::string(json.GetString(), json.GetStringLength());
    if (json.IsArray())
        return listOf(json);
    // A null inside a list ends up here as an empty value, so the elements after it keep their
    // index. Members of an object that are null are left out by s_pushValueMap instead.
    return {};
}

bool isWholeNumber(const engine::Value& value)
{
    return value.type() == engine::Value::Type::Integer;
}

bool isContainer(const engine::Value& value)
{
    return value.type() == engine::Value::Type::Vector || value.type() == engine::Value::Type::Map;
}

} // namespace

void s_pushValueMap(engine::ValueMap& target, const rapidjson::Value& object)
{
    if (!object.IsObject())
        return;
    for (const auto& member : object.GetObject()) {
        // Numbers beyond the signed 64-bit range have no value kind of their own and are passed over.
        if (member.value.IsNull() || (member.value.IsUint64() && !member.value.IsInt64()))
            continue;
        // try_emplace keeps an entry already in the target, whether it came from this object or
        // was there before the call.
        target.try_emplace(std::string(member.name.GetString(), member.name.GetStringLength()), valueOf(member.value));
    }
}

// Returns a reference to the stored value or to the caller's own default, so a temporary passed as
// the default must not be used beyond the full expression of the call.
const engine::Value& Abs_MGF_GameModel::getValue(const std::string& key, const engine::Value& defaultValue) const
{
    const auto found = m_mapValues.find(key);
    return found == m_mapValues.end() ? defaultValue : found->second;
}

void Abs_MGF_GameModel::setValue(const std::string& key, const engine::Value& value)
{
    m_mapValues.insert_or_assign(key, value);
}

void Abs_MGF_GameModel::loadConfig(const std::string& name, bool propertyList)
{
    if (!propertyList) {
        rapidjson::Document document;
        // A file that parses to something other than an object adds nothing, and no message is
        // logged here.
        if (!MGF_Helper::json_readFromFile(name, document) || !document.IsObject())
            return;
        engine::ValueMap values;
        s_pushValueMap(values, document);
        addValueMap(values);
        return;
    }
    const engine::ValueMap dictionary = engine::propertyList::readFile(name);
    MGF_ASSERT(!dictionary.empty(), "cannot create dictionary");
    const auto metadata = dictionary.find("metadata");
    // The type is tested before "format" is looked up, as only a map can be indexed by name. An
    // empty dictionary has no "metadata" and is turned away here too.
    if (metadata == dictionary.end() || metadata->second.type() != engine::Value::Type::Map ||
        metadata->second["format"].asInt() != kConfigFormat) {
        engine::log("Invalid config format for file: %s", name.c_str());
        return;
    }
    const auto data = dictionary.find("data");
    if (data == dictionary.end() || data->second.type() != engine::Value::Type::Map) {
        engine::log("Expected 'data' dict, but not found. Config file: %s", name.c_str());
        return;
    }
    addValueMap(data->second.asMap());
}

void Abs_MGF_GameModel::addValueMap(const engine::ValueMap& values)
{
    for (const auto& [key, value] : values) {
        // The second part of try_emplace's result is false when the key exists; the older value
        // stays and the newer one is only logged.
        if (!m_mapValues.try_emplace(key, value).second)
            engine::log("Key already present. Ignoring '%s'", key.c_str());
    }
}

bool Abs_MGF_GameModel::setServerConfig(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json);
    if (document.HasParseError()) {
        engine::log("parse server config failure. [%s]", json.c_str());
        return false;
    }
    // Cleared only after a successful parse, so a bad text leaves the old configuration whole. A
    // valid text that is no object, such as "[1]", still returns true and leaves the table empty.
    m_mapServerConfig.clear();
    s_pushValueMap(m_mapServerConfig, document);
    return true;
}

bool Abs_MGF_GameModel::getServerConfig_value(const std::string& key, engine::Value& out) const
{
    const auto found = m_mapServerConfig.find(key);
    // The output is overwritten in both cases; a missing key gives an empty value, and the return
    // value tells the two apart.
    out = found == m_mapServerConfig.end() ? engine::Value() : found->second;
    return found != m_mapServerConfig.end();
}

bool Abs_MGF_GameModel::getServerConfig_int(const std::string& key, int& out) const
{
    // Set first, so the caller has 0 on both early returns. A value of 2.5 is stored as a double
    // and gives false, not 2.
    out = 0;
    const auto found = m_mapServerConfig.find(key);
    if (found == m_mapServerConfig.end())
        return true;
    if (!isWholeNumber(found->second))
        return false;
    out = found->second.asInt();
    return true;
}

bool Abs_MGF_GameModel::getServerConfig_string(const std::string& key, std::string& out) const
{
    const auto found = m_mapServerConfig.find(key);
    if (found == m_mapServerConfig.end()) {
        out.clear();
        return true;
    }
    // Other kinds of value go through asString, so a number does not count as a failure here.
    if (isContainer(found->second))
        return false;
    out = found->second.asString();
    return true;
}
