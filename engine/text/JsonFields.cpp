/*
 * Reads content files strictly: JSON that departs from the expected shape ends in a thrown
 * `FormatError` instead of a guessed value. The typed readers look a key up through `find` or
 * `require`, test its type and only then convert it; trouble with a key goes to `fail`, which
 * names both the object and the key. `parseContentFile` puts a file's top-level object through the
 * same readers before it hands the document over. A reader only refers to the value it was given,
 * so the document must outlive it.
 */
#include "engine/text/JsonFields.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kVersion = "1";

} // namespace

JsonFields::JsonFields(const rapidjson::Value& value, std::string where) : m_value(value), m_where(std::move(where))
{
    // RapidJSON looks members up only in objects, so this one check covers the later lookups.
    if (!m_value.IsObject())
        throw FormatError(m_where + " is not an object");
}

void JsonFields::allowOnly(std::initializer_list<std::string_view> keys) const
{
    for (const auto& member : m_value.GetObject()) {
        const std::string_view name(member.name.GetString(), member.name.GetStringLength());
        if (std::find(keys.begin(), keys.end(), name) == keys.end())
            fail(name, "is not a key it may have");
    }
}

const rapidjson::Value* JsonFields::find(std::string_view key) const
{
    // The view's length goes along, so the key needs no closing NUL and is not copied.
    const auto found = m_value.FindMember(rapidjson::StringRef(key.data(), key.size()));
    // Null means absent. A key whose value is JSON `null` is found, so it fails the type checks
    // instead of taking a fallback.
    return found == m_value.MemberEnd() ? nullptr : &found->value;
}

const rapidjson::Value& JsonFields::require(std::string_view key) const
{
    if (const rapidjson::Value* value = find(key))
        return *value;
    fail(key, "is missing");
}

void JsonFields::fail(std::string_view key, std::string_view problem) const
{
    // With `where` as `glyph "A"` and no key `size`, the message is `glyph "A": "size" is
    // missing`.
    throw FormatError(m_where + ": \"" + std::string(key) + "\" " + std::string(problem));
}

std::string JsonFields::string(std::string_view key) const
{
    const rapidjson::Value& value = require(key);
    if (!value.IsString())
        fail(key, "is not a string");
    return {value.GetString(), value.GetStringLength()};
}

std::string JsonFields::string(std::string_view key, std::string fallback) const
{
    return find(key) ? string(key) : std::move(fallback);
}

double JsonFields::number(std::string_view key) const
{
    const rapidjson::Value& value = require(key);
    if (!value.IsNumber())
        fail(key, "is not a number");
    return value.GetDouble();
}

double JsonFields::number(std::string_view key, double fallback) const
{
    return find(key) ? number(key) : fallback;
}

double JsonFields::positive(std::string_view key, std::optional<double> fallback) const
{
    // Only an absent key takes the fallback, which is returned unchecked; without one, `number`
    // throws.
    if (!find(key) && fallback)
        return *fallback;
    const double value = number(key);
    if (!(value > 0))
        fail(key, "is not above 0");
    return value;
}

int JsonFields::integer(std::string_view key, int fallback) const
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    // A number with a fraction or an exponent, or one that does not fit an `int`, fails: `12`
    // passes, `12.0` and `3000000000` do not.
    if (!value->IsInt())
        fail(key, "is not a whole number");
    return value->GetInt();
}

Vec2 JsonFields::point(std::string_view key, Vec2 fallback) const
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsArray() || value->Size() != 2 || !(*value)[0].IsNumber() || !(*value)[1].IsNumber())
        fail(key, "is not a point [x, y]");
    return {static_cast<float>((*value)[0].GetDouble()), static_cast<float>((*value)[1].GetDouble())};
}

Rect JsonFields::rect(std::string_view key, Rect fallback) const
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    const bool shaped = value->IsArray() && value->Size() == 4 &&
                        std::all_of(value->Begin(), value->End(), [](const auto& part) { return part.IsInt(); });
    // `shaped` goes first, so that elements 2 and 3 are read only when they exist. x and y may be
    // negative: `[-4, 0, 8, 8]` passes.
    if (!shaped || (*value)[2].GetInt() < 0 || (*value)[3].GetInt() < 0)
        fail(key, "is not a rectangle [x, y, width, height] of whole numbers");
    const auto part = [value](int i) { return static_cast<float>((*value)[i].GetInt()); };
    return {part(0), part(1), part(2), part(3)};
}

const rapidjson::Value& JsonFields::object(std::string_view key) const
{
    const rapidjson::Value& value = require(key);
    if (!value.IsObject())
        fail(key, "is not an object");
    return value;
}

const rapidjson::Value* JsonFields::optionalObject(std::string_view key) const
{
    // `object` throws on another type, so null stands for an absent key alone.
    return find(key) ? &object(key) : nullptr;
}

const rapidjson::Value& JsonFields::array(std::string_view key) const
{
    const rapidjson::Value& value = require(key);
    if (!value.IsArray())
        fail(key, "is not an array");
    return value;
}

rapidjson::Document parseContentFile(std::string_view bytes, std::string_view format)
{
    rapidjson::Document document;
    document.Parse(bytes.data(), bytes.size());
    if (document.HasParseError())
        throw FormatError("offset " + std::to_string(document.GetErrorOffset()) + ": " +
                          rapidjson::GetParseError_En(document.GetParseError()));
    const JsonFields top(document, "the file");
    if (top.string("format") != format)
        top.fail("format", "is not \"" + std::string(format) + "\"");
    // A file without a version counts as version 1. The version is a string: a bare number 1
    // throws.
    if (top.string("version", std::string(kVersion)) != kVersion)
        top.fail("version", "is not \"1\"");
    return document;
}

} // namespace engine
