/*
 * Turns one JSON object of a content file into typed values and notes what is wrong with it on the
 * way. readContentRoot parses the text into the caller's document and checks its kind; a
 * FieldReader is then set on the root, and child makes further ones for nested values. The getters
 * go through find, which notes the key as asked for, and give their fallback when a value is
 * absent or wrong. A reader and its children share one error string, so a caller can read
 * everything and look at the error once, after finish.
 */
#include "engine/animation/FieldReader.h"

#include "engine/core/HexColour.h"

#include <rapidjson/error/en.h>

#include <cmath>

namespace engine {

// Keeps references to the object and the error string, so the parsed document and the string must
// outlive the reader. On a value that is no object, lookups find nothing and the getters return
// their fallbacks.
FieldReader::FieldReader(const rapidjson::Value& object, std::string path, std::string& error)
    : m_object(object), m_path(std::move(path)), m_error(error)
{
    if (!object.IsObject())
        fail("is not an object");
}

const rapidjson::Value* FieldReader::find(std::string_view key)
{
    // The key is noted even when it turns out to be absent. Asking for "life" and then "rate"
    // leaves \0life\0rate for finish to search.
    m_asked.push_back('\0');
    m_asked.append(key);
    if (!m_object.IsObject())
        return nullptr;
    // This kind of rapidjson value points at the key's characters without copying them. It takes
    // the length because a string_view need not end in a zero.
    const auto it = m_object.FindMember(rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size())));
    return it == m_object.MemberEnd() ? nullptr : &it->value;
}

// Does not note the key as asked for, so a key that is present must still be read through a
// getter, or finish reports it.
bool FieldReader::has(std::string_view key) const
{
    return m_object.IsObject() &&
           m_object.HasMember(rapidjson::Value(key.data(), static_cast<rapidjson::SizeType>(key.size())));
}

void FieldReader::fail(std::string_view what)
{
    // Later errors leave the first one untouched. With an empty path the message stands alone.
    if (m_error.empty())
        m_error = m_path.empty() ? std::string(what) : m_path + " " + std::string(what);
}

void FieldReader::wrong(std::string_view key, std::string_view expected)
{
    fail(std::string("\"") + std::string(key) + "\" must be " + std::string(expected));
}

// The child has its own list of asked keys, so it needs its own call to finish; the parent's does
// not look inside nested objects. A child "b" of path "a" gets the path "a.b".
FieldReader FieldReader::child(const rapidjson::Value& value, std::string_view name) const
{
    return FieldReader(value, m_path.empty() ? std::string(name) : m_path + "." + std::string(name), m_error);
}

std::string FieldReader::string(std::string_view key, std::string_view fallback)
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return std::string(fallback);
    if (!value->IsString()) {
        wrong(key, "a string");
        return std::string(fallback);
    }
    return {value->GetString(), value->GetStringLength()};
}

std::string FieldReader::requiredString(std::string_view key)
{
    if (!has(key))
        wrong(key, "given");
    // Still called after the error: it returns an empty string for a missing key, so the caller
    // can read on.
    return string(key);
}

int FieldReader::choice(std::string_view key, std::span<const std::string_view> choices, int fallback)
{
    if (!has(key)) {
        find(key);
        return fallback;
    }
    // For a value that is no string the error is recorded here, and the call to wrong further down
    // then changes nothing.
    const std::string text = string(key);
    int index = 0;
    for (std::string_view option : choices) {
        if (option == text)
            return index;
        ++index;
    }
    wrong(key, "one of the names this file kind knows");
    return fallback;
}

float FieldReader::number(std::string_view key, float fallback, float min, float max)
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsNumber() || !std::isfinite(value->GetDouble())) {
        wrong(key, "a number");
        return fallback;
    }
    const auto result = static_cast<float>(value->GetDouble());
    // Both ends belong to the range. The fallback is returned without this check, so it may lie
    // outside.
    if (result < min || result > max) {
        wrong(key, "within its range");
        return fallback;
    }
    return result;
}

// A missing or refused value gives 0 even when min is above 0, so the result means something only
// while ok() is true.
float FieldReader::requiredNumber(std::string_view key, float min, float max)
{
    if (!has(key))
        wrong(key, "given");
    return number(key, 0, min, max);
}

int FieldReader::integer(std::string_view key, int fallback, int min, int max)
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    // IsInt holds for numbers written without a fraction that fit an int: 3 passes, 3.0 and
    // 3000000000 do not.
    if (!value->IsInt()) {
        wrong(key, "a whole number");
        return fallback;
    }
    const int result = value->GetInt();
    if (result < min || result > max) {
        wrong(key, "within its range");
        return fallback;
    }
    return result;
}

int FieldReader::requiredInteger(std::string_view key, int min, int max)
{
    if (!has(key))
        wrong(key, "given");
    return integer(key, 0, min, max);
}

bool FieldReader::boolean(std::string_view key, bool fallback)
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsBool()) {
        wrong(key, "true or false");
        return fallback;
    }
    return value->GetBool();
}

Vec2 FieldReader::point(std::string_view key, Vec2 fallback)
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    if (!value->IsArray() || value->Size() != 2 || !(*value)[0].IsNumber() || !(*value)[1].IsNumber()) {
        wrong(key, "two numbers");
        return fallback;
    }
    return {static_cast<float>((*value)[0].GetDouble()), static_cast<float>((*value)[1].GetDouble())};
}

Color4B FieldReader::colour(std::string_view key, Color4B fallback, bool alpha)
{
    const rapidjson::Value* value = find(key);
    if (!value)
        return fallback;
    const std::optional<Color4B> result =
        value->IsString() ? parseHexColour({value->GetString(), value->GetStringLength()}, alpha) : std::nullopt;
    if (!result) {
        wrong(key, alpha ? "a colour \"#RRGGBB\" or \"#RRGGBBAA\"" : "a colour \"#RRGGBB\"");
        return fallback;
    }
    return *result;
}

// Null without an error means an optional list was left out, so callers test the pointer before
// they loop. The list itself stays in the document.
const rapidjson::Value* FieldReader::array(std::string_view key, bool required)
{
    const rapidjson::Value* value = find(key);
    if (!value) {
        if (required)
            wrong(key, "given");
        return nullptr;
    }
    if (!value->IsArray()) {
        wrong(key, "a list");
        return nullptr;
    }
    return value;
}

const rapidjson::Value* FieldReader::object(std::string_view key, bool required)
{
    const rapidjson::Value* value = find(key);
    if (!value) {
        if (required)
            wrong(key, "given");
        return nullptr;
    }
    if (!value->IsObject()) {
        wrong(key, "an object");
        return nullptr;
    }
    return value;
}

// For values that may have more than one type. Nothing is checked here, so the caller tests the
// type and reports through fail.
const rapidjson::Value* FieldReader::member(std::string_view key)
{
    return find(key);
}

bool FieldReader::finish()
{
    if (m_object.IsObject())
        for (const auto& member : m_object.GetObject()) {
            const std::string key(member.name.GetString(), member.name.GetStringLength());
            // The zeros on both sides let only whole keys match: "rat" is not found in
            // \0life\0rate\0. The zero added to m_asked closes its last key.
            if ((m_asked + '\0').find('\0' + key + '\0') == std::string::npos) {
                fail("has an unknown key \"" + key + "\"");
                break;
            }
        }
    return ok();
}

// The pointer returned is the caller's own document, so it is good for as long as that is.
const rapidjson::Value* readContentRoot(rapidjson::Document& document, std::string_view text, std::string_view format,
                                        std::string& error)
{
    document.Parse(text.data(), text.size());
    if (document.HasParseError()) {
        error = std::string("is not JSON: ") + rapidjson::GetParseError_En(document.GetParseError()) + " at byte " +
                std::to_string(document.GetErrorOffset());
        return nullptr;
    }
    if (!document.IsObject()) {
        error = "is not a JSON object";
        return nullptr;
    }
    const rapidjson::Value* kind = document.HasMember("format") ? &document["format"] : nullptr;
    if (!kind || !kind->IsString() || kind->GetString() != format) {
        error = "is not of format \"" + std::string(format) + "\"";
        return nullptr;
    }
    const rapidjson::Value* version = document.HasMember("version") ? &document["version"] : nullptr;
    // A file without a version is accepted, but a given one must be the string "1"; the number 1
    // is refused.
    if (version && (!version->IsString() || version->GetString() != std::string_view("1"))) {
        error = "has a version this reader does not know";
        return nullptr;
    }
    return &document;
}

} // namespace engine
