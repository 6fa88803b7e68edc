#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/NineSliceSprite.h"
#include "engine/ui/Widget.h"

#include <rapidjson/document.h>

#include <initializer_list>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::ui::layout {

/// What is wrong with a layout; caught where the layout is read, and logged there once.
class LayoutError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

using Json = rapidjson::Value;
/// A widget's keys, over those of its style.
using Keys = std::map<std::string, const Json*, std::less<>>;

/// The value of a key, or null when the widget has none.
const Json* findKey(const Keys& keys, std::string_view key);
/// The place in `names` of a string key's value, or `fallback` when the key is absent.
int readChoice(const Keys& keys, const char* key, std::initializer_list<std::string_view> names, int fallback);
/// The keys that describe a text, on every widget type that shows one.
const std::set<std::string_view>& textKeys();

// Each reader throws `LayoutError` naming `key` when the value is not of its type or out of its range.

std::string readString(const Json& value, const char* key);
bool readBool(const Json& value, const char* key);
float readNumber(const Json& value, const char* key);
float readNumber(const Json& value, const char* key, float low, float high);
int readInt(const Json& value, const char* key, int low, int high);
Vec2 readPoint(const Json& value, const char* key);
/// A number, or a point of two.
Vec2 readScale(const Json& value, const char* key);
/// Two extents, each points (a number) or a percentage of the parent (a string such as "50%").
std::pair<Extent, Extent> readPair(const Json& value, const char* key);
Insets readInsets(const Json& value, const char* key);
/// "#RRGGBB", or with `withAlpha` also "#RRGGBBAA".
Color4B readColour(const Json& value, const char* key, bool withAlpha);
Margin readMargin(const Json& value, const char* key);

} // namespace engine::ui::layout
