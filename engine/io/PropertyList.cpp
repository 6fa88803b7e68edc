/*
 * Turns JSON text into a map of values and back, with rapidjson doing the parsing and printing.
 * Reading builds a document, requires an object at its root and converts it recursively; writing
 * walks the values in the same way and hands the text to the atomic file write. Failures in
 * reading are logged and give an empty map, so a caller cannot tell them from an empty object.
 */
#include "engine/io/PropertyList.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <cmath>

namespace engine::propertyList {
namespace {

Value fromJson(const rapidjson::Value& json)
{
    switch (json.GetType()) {
    case rapidjson::kFalseType: return false;
    case rapidjson::kTrueType: return true;
    // The length is passed along because a JSON string may contain a zero character.
    case rapidjson::kStringType: return std::string(json.GetString(), json.GetStringLength());
    case rapidjson::kNumberType:
        // 7 becomes an integer and 7.5 a double. A whole number too large for a signed 64-bit
        // integer also becomes a double, and may lose its last digits.
        if (json.IsInt64())
            return static_cast<long long>(json.GetInt64());
        return json.GetDouble();
    case rapidjson::kArrayType: {
        ValueVector list;
        for (const auto& element : json.GetArray())
            list.push_back(fromJson(element));
        return list;
    }
    case rapidjson::kObjectType: {
        ValueMap map;
        // When a key occurs twice, the later member wins.
        for (const auto& member : json.GetObject())
            map.insert_or_assign(std::string(member.name.GetString(), member.name.GetStringLength()),
                                 fromJson(member.value));
        return map;
    }
    case rapidjson::kNullType: break;
    }
    return {};
}

// Each value writes exactly one JSON value, null included, which keeps keys and values paired
// inside an object. A double of 3 is written as 3.0 and so reads back as a double.
template <typename Writer>
void toJson(const Value& value, Writer& writer)
{
    switch (value.type()) {
    case Value::Type::Null: writer.Null(); break;
    case Value::Type::Boolean: writer.Bool(value.asBool()); break;
    case Value::Type::Integer: writer.Int64(value.asInt64()); break;
    case Value::Type::Double: {
        // JSON has no infinities or NaN; they are stored as nothing rather than as a file no reader accepts.
        const double number = value.asDouble();
        std::isfinite(number) ? writer.Double(number) : writer.Null();
        break;
    }
    case Value::Type::String: {
        const std::string text = value.asString();
        writer.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
        break;
    }
    case Value::Type::Vector:
        writer.StartArray();
        for (const auto& element : value.asVector())
            toJson(element, writer);
        writer.EndArray();
        break;
    case Value::Type::Map:
        writer.StartObject();
        for (const auto& [key, element] : value.asMap()) {
            writer.Key(key.data(), static_cast<rapidjson::SizeType>(key.size()));
            toJson(element, writer);
        }
        writer.EndObject();
        break;
    }
}

} // namespace

ValueMap parse(std::string_view text)
{
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        log("property list: %s at byte %zu", rapidjson::GetParseError_En(document.GetParseError()),
            document.GetErrorOffset());
        return {};
    }
    // Valid JSON such as [1, 2] parses without error but has no keys to give.
    if (!document.IsObject()) {
        log("property list: not an object");
        return {};
    }
    return fromJson(document).asMap();
}

ValueMap readFile(std::string_view name)
{
    const auto bytes = files::readBytes(name);
    if (!bytes) {
        // The view need not end in a zero character, so its length is given to the format.
        log("property list: cannot read %.*s", static_cast<int>(name.size()), name.data());
        return {};
    }
    return parse(*bytes);
}

std::string toText(const ValueMap& map)
{
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    toJson(Value(map), writer);
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

bool writeFile(std::string_view path, const ValueMap& map)
{
    return files::writeFileAtomically(path, toText(map));
}

} // namespace engine::propertyList
