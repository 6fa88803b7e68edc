/*
 * Parses JSON with RapidJSON and reads values out of it with a default for whatever does not fit,
 * then handles dotted version strings. The read functions look the member up and leave the type
 * check to the matching get function, so a missing member and a mistyped one end in the same
 * default. Version texts become lists of integers through string_splitInt, and comparison works on
 * those lists.
 */
#include "MGF/Util/MGF_Helper.h"

#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

namespace {

// Looks a member up; null when `object` is no object or has no such member.
const rapidjson::Value* member(const rapidjson::Value& object, const std::string& key)
{
    // FindMember may only be called on an object, so this check has to come first.
    if (!object.IsObject())
        return nullptr;
    const auto found = object.FindMember(key);
    // The pointer leads into the caller's JSON value and holds only as long as that value is not
    // changed.
    return found == object.MemberEnd() ? nullptr : &found->value;
}

} // namespace

bool MGF_Helper::json_readFromFile(const std::string& path, rapidjson::Document& document, bool)
{
    const std::string contents = MGF_IO::file_get_contents(path);
    // An empty text is a parse error as well, so empty contents end in the log and false.
    document.Parse(contents);
    if (!document.HasParseError())
        return true;
    engine::log("parse json file[%s] GetParseError %s\n", path.c_str(),
                rapidjson::GetParseError_En(document.GetParseError()));
    engine::log("file[%s] \n", contents.c_str());
    return false;
}

bool MGF_Helper::json_readFromString(const std::string& text, rapidjson::Document& document, bool)
{
    document.Parse(text);
    if (!document.HasParseError())
        return true;
    engine::log("parse json stringbuffer[%s] GetParseError %s\n", text.c_str(),
                rapidjson::GetParseError_En(document.GetParseError()));
    return false;
}

int MGF_Helper::json_getInt(const rapidjson::Value& value, int fallback)
{
    // IsInt holds only for whole numbers within 32 bits: 3000000000 and 2.5 both give the
    // fallback.
    return value.IsInt() ? value.GetInt() : fallback;
}

bool MGF_Helper::json_getBool(const rapidjson::Value& value, bool fallback)
{
    return value.IsBool() ? value.GetBool() : fallback;
}

std::string MGF_Helper::json_getString(const rapidjson::Value& value, const std::string& fallback)
{
    return value.IsString() ? std::string(value.GetString()) : fallback;
}

float MGF_Helper::json_getFloat(const rapidjson::Value& value, float fallback)
{
    // Integers pass too, so a member written as 2 reads as 2.0.
    return value.IsNumber() ? value.GetFloat() : fallback;
}

int MGF_Helper::json_readInt(const rapidjson::Value& object, const std::string& key, int fallback)
{
    const auto* value = member(object, key);
    return value ? json_getInt(*value, fallback) : fallback;
}

bool MGF_Helper::json_readBool(const rapidjson::Value& object, const std::string& key, bool fallback)
{
    const auto* value = member(object, key);
    return value ? json_getBool(*value, fallback) : fallback;
}

std::string MGF_Helper::json_readString(const rapidjson::Value& object, const std::string& key,
                                        const std::string& fallback)
{
    const auto* value = member(object, key);
    return value ? json_getString(*value, fallback) : fallback;
}

float MGF_Helper::json_readFloat(const rapidjson::Value& object, const std::string& key, float fallback)
{
    const auto* value = member(object, key);
    return value ? json_getFloat(*value, fallback) : fallback;
}

// Version strings ---------------------------------------------------------------------------------------------------

bool MGF_Helper::version_toCode(const std::string& text, std::vector<int>& code)
{
    // A component that is no number counts as 0, so "1.x" gives 1 and 0.
    string_splitInt(text, code, ".");
    return std::ranges::none_of(code, [](int component) { return component < 0; });
}

bool MGF_Helper::version_toString(const std::vector<int>& code, std::string& text)
{
    // Checked before the assignment, so that text keeps its old value on failure.
    if (std::ranges::any_of(code, [](int component) { return component < 0; }))
        return false;
    text = string_joinInt(code, ".");
    return true;
}

int MGF_Helper::version_cmp(const std::string& a, const std::string& b)
{
    // The lists must start out empty, because version_toCode appends.
    std::vector<int> first, second;
    version_toCode(a, first);
    version_toCode(b, second);
    // The first differing component decides: for "1.10" and "1.9" it is 10 against 9, which gives
    // 1, where a comparison as text would give -1.
    for (std::size_t i = 0; i < std::min(first.size(), second.size()); ++i)
        if (first[i] != second[i])
            return first[i] > second[i] ? 1 : -1;
    return first.size() > second.size() ? 1 : first.size() < second.size() ? -1 : 0;
}
