/*
 * Turns the JSON text of a sprite sheet into a checked Sheet, or into nothing. The helpers read
 * one value each and throw a Fault, whose text carries the place in the file, as soon as a value
 * breaks a rule. readSheet catches it and turns it into one log line, so a single bad frame
 * refuses the whole sheet. The texture size is read before the frames because each frame is
 * checked against it.
 */
#include "engine/render/SheetReader.h"

#include "engine/core/Log.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cmath>
#include <initializer_list>

namespace engine {

namespace {

using Json = rapidjson::Value;

/// The first fault found; reading stops there.
struct Fault
{
    std::string what;
};

// `object` must already be known to be a JSON object, as rapidjson asserts on GetObject otherwise.
void allowOnly(const Json& object, std::initializer_list<std::string_view> keys, const std::string& where)
{
    for (const auto& member : object.GetObject()) {
        const std::string_view key(member.name.GetString(), member.name.GetStringLength());
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            throw Fault{where + "unknown key \"" + std::string(key) + "\""};
    }
}

// The pointer leads into the parsed document and is valid only as long as that document lives.
// Null means the key is absent, which is not the same as a JSON null.
const Json* find(const Json& object, const char* key)
{
    const auto member = object.FindMember(key);
    return member == object.MemberEnd() ? nullptr : &member->value;
}

const Json& require(const Json& object, const char* key, const std::string& where)
{
    const Json* value = find(object, key);
    if (!value)
        throw Fault{where + "\"" + key + "\" is missing"};
    return *value;
}

float number(const Json& value, const std::string& what)
{
    if (!value.IsNumber())
        throw Fault{what + " is not a number"};
    return value.GetFloat();
}

/// Two numbers; with `whole`, without fractions.
Vec2 pair(const Json& value, const std::string& what)
{
    if (!value.IsArray() || value.Size() != 2)
        throw Fault{what + " is not a pair of numbers"};
    return {number(value[0], what), number(value[1], what)};
}

Rect rect(const Json& value, const std::string& what)
{
    if (!value.IsArray() || value.Size() != 4)
        throw Fault{what + " is not [x, y, width, height]"};
    float parts[4];
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        // IsInt is tested first because GetInt asserts on other values. Position may be 0 but size
        // may not: [0, 0, 16, 8] passes, while [0, 0, 16, 0] and [0.5, 0, 16, 8] are refused.
        if (!value[i].IsInt() || (i >= 2 && value[i].GetInt() <= 0) || value[i].GetInt() < 0)
            throw Fault{what + " needs whole numbers, and a size above 0"};
        parts[i] = static_cast<float>(value[i].GetInt());
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

// Takes a pointer so that the result of `find` can be passed straight in: an absent key gives the
// fallback, but a present one of another type, JSON null included, is a fault.
bool boolean(const Json* value, bool fallback, const std::string& what)
{
    if (!value)
        return fallback;
    if (!value->IsBool())
        throw Fault{what + " is not true or false"};
    return value->GetBool();
}

Size positiveSize(const Json& value, const std::string& what)
{
    const Vec2 size = pair(value, what);
    if (size.x <= 0 || size.y <= 0)
        throw Fault{what + " must be above 0"};
    return {size.x, size.y};
}

SheetFrame readFrame(const Json& json, const std::string& name, Size texture)
{
    const std::string where = "frame \"" + name + "\": ";
    if (!json.IsObject())
        throw Fault{where + "is not an object"};
    // Without this, a misspelt optional key such as "rotate" would pass unnoticed and the default
    // would be used.
    allowOnly(json, {"rect", "rotated", "offset", "size"}, where);
    SheetFrame frame;
    frame.rect = rect(require(json, "rect", where), where + "rect");
    frame.rotated = boolean(find(json, "rotated"), false, where + "rotated");
    // Uses the sides as stored, since that is the area taken up in the texture. Touching the edge
    // is allowed: x 96 with width 32 just fits a texture 128 wide.
    if (frame.rect.maxX() > texture.width || frame.rect.maxY() > texture.height)
        throw Fault{where + "rect lies outside the texture"};
    // A rotated frame is stored on its side, so a stored 20 by 50 is a picture 50 wide and 20
    // high. The checks below work on the upright picture.
    const Size upright = frame.rotated ? Size{frame.rect.size.height, frame.rect.size.width} : frame.rect.size;
    if (const Json* offset = find(json, "offset"))
        frame.offset = pair(*offset, where + "offset");
    // Without "size" the frame is exactly its trimmed picture, and the check below then admits no
    // offset but 0.
    frame.size = upright;
    if (const Json* size = find(json, "size"))
        frame.size = positiveSize(*size, where + "size");
    // The offset counts from the lower left corner here, not from the centre as in SpriteFrame. A
    // 50 by 20 picture in a size of 64 by 32 fits with offset (14, 12), while (15, 12) is refused
    // because 15 + 50 is above 64.
    if (frame.offset.x < 0 || frame.offset.y < 0 || frame.offset.x + upright.width > frame.size.width ||
        frame.offset.y + upright.height > frame.size.height)
        throw Fault{where + "the trimmed picture does not fit its size"};
    return frame;
}

Sheet readSheetObject(const Json& json)
{
    if (!json.IsObject())
        throw Fault{"not a JSON object"};
    allowOnly(json, {"format", "version", "texture", "size", "scale", "mipmap", "frames"}, "");
    const Json& format = require(json, "format", "");
    if (!format.IsString() || std::string_view(format.GetString()) != "sheet")
        throw Fault{"\"format\" is not \"sheet\""};
    // The version may be left out, but when present it must be the string "1"; the number 1 is
    // refused.
    if (const Json* version = find(json, "version"); version && !(version->IsString() && *version == "1"))
        throw Fault{"version is not \"1\""};
    Sheet sheet;
    const Json& texture = require(json, "texture", "");
    if (!texture.IsString() || texture.GetStringLength() == 0)
        throw Fault{"\"texture\" is not a file name"};
    sheet.texture = texture.GetString();
    sheet.size = positiveSize(require(json, "size", ""), "size");
    if (const Json* scale = find(json, "scale")) {
        sheet.scale = number(*scale, "scale");
        // Written as a negated comparison so that NaN is refused too; `scale <= 0` would let it
        // through.
        if (!(sheet.scale > 0) || !std::isfinite(sheet.scale))
            throw Fault{"scale must be above 0"};
    }
    sheet.mipmap = boolean(find(json, "mipmap"), false, "mipmap");
    const Json& frames = require(json, "frames", "");
    if (!frames.IsObject())
        throw Fault{"\"frames\" is not an object"};
    // rapidjson keeps repeated members, so for a name given twice both frames are checked and the
    // later one stays.
    for (const auto& member : frames.GetObject())
        sheet.frames[member.name.GetString()] = readFrame(member.value, member.name.GetString(), sheet.size);
    return sheet;
}

} // namespace

std::optional<Sheet> readSheet(std::string_view json, const std::string& file)
{
    rapidjson::Document document;
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        logError("sheet %s: offset %zu: %s", file.c_str(), document.GetErrorOffset(),
                 rapidjson::GetParseError_En(document.GetParseError()));
        return std::nullopt;
    }
    // Only a Fault is turned into an empty result; other exceptions, such as running out of
    // memory, go on to the caller.
    try {
        return readSheetObject(document);
    } catch (const Fault& fault) {
        logError("sheet %s: %s", file.c_str(), fault.what.c_str());
        return std::nullopt;
    }
}

} // namespace engine
