/*
 * Turns the JSON values of a layout into the engine's own types and refuses a bad one by throwing
 * `LayoutError`. The readers test a value's JSON type before they call its getter, because
 * rapidjson asserts when the two do not match. `findKey` and `readChoice` work on a widget's
 * gathered keys, while the other readers take a single value that the caller has already found.
 * Nothing is remembered between calls but the constant set of text keys.
 */
#include "engine/ui/LayoutValues.h"

#include "engine/core/HexColour.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine::ui::layout {
namespace {

// Never returns, so a reader can go on to use the value right after its check, without an else.
[[noreturn]] void wrong(const char* key, const char* expected)
{
    throw LayoutError(std::string("\"") + key + "\" must be " + expected);
}

// The index is typed on purpose: a literal 0 passed straight to rapidjson's `operator[]` is
// ambiguous, as it could also be a null member name. The callers check the array's size first.
const Json& element(const Json& value, rapidjson::SizeType index)
{
    return value[index];
}

// A number is taken as points and a string as a share of the parent, so "50%" becomes the fraction
// 0.5. There is no range check: "-20%" gives -0.2 and "150%" gives 1.5.
Extent readExtent(const Json& value, const char* key)
{
    if (value.IsNumber())
        return Extent::points(value.GetFloat());
    if (!value.IsString())
        wrong(key, "numbers or percentages");
    const std::string_view text(value.GetString(), value.GetStringLength());
    float percent = 0;
    // The length is tested first, as `back()` must not be called on an empty string; it also
    // refuses a lone "%".
    if (text.size() < 2 || text.back() != '%')
        wrong(key, "numbers or percentages");
    // Parsing stops before the percent sign and has to use up all the rest: in "5x%" it ends at
    // the x, and the value is refused. `from_chars` ignores the locale and skips no leading space.
    // It does accept "inf" and "nan", hence the finite test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size() - 1, percent);
    if (error != std::errc() || end != text.data() + text.size() - 1 || !std::isfinite(percent))
        wrong(key, "numbers or percentages");
    return Extent::fraction(percent / 100);
}

} // namespace

std::string readString(const Json& value, const char* key)
{
    if (!value.IsString())
        wrong(key, "a string");
    // The length is passed along so that text with an embedded null character is kept whole.
    return {value.GetString(), value.GetStringLength()};
}

bool readBool(const Json& value, const char* key)
{
    if (!value.IsBool())
        wrong(key, "true or false");
    return value.GetBool();
}

float readNumber(const Json& value, const char* key)
{
    if (!value.IsNumber())
        wrong(key, "a number");
    return value.GetFloat();
}

// Both bounds are allowed values.
float readNumber(const Json& value, const char* key, float low, float high)
{
    const float number = readNumber(value, key);
    if (number < low || number > high)
        wrong(key, ("a number from " + std::to_string(low) + " to " + std::to_string(high)).c_str());
    return number;
}

int readInt(const Json& value, const char* key, int low, int high)
{
    // A number written with a decimal point, such as 3.0, is refused here, as is one that does not
    // fit an int.
    if (!value.IsInt())
        wrong(key, "a whole number");
    const int number = value.GetInt();
    if (number < low || number > high)
        wrong(key, ("a whole number from " + std::to_string(low) + " to " + std::to_string(high)).c_str());
    return number;
}

Vec2 readPoint(const Json& value, const char* key)
{
    if (!value.IsArray() || value.Size() != 2 || !element(value, 0).IsNumber() || !element(value, 1).IsNumber())
        wrong(key, "two numbers");
    return {element(value, 0).GetFloat(), element(value, 1).GetFloat()};
}

Vec2 readScale(const Json& value, const char* key)
{
    // One number scales both axes alike: 2 gives {2, 2}.
    if (value.IsNumber())
        return {value.GetFloat(), value.GetFloat()};
    return readPoint(value, key);
}

std::pair<Extent, Extent> readPair(const Json& value, const char* key)
{
    if (!value.IsArray() || value.Size() != 2)
        wrong(key, "two numbers or percentages");
    return {readExtent(element(value, 0), key), readExtent(element(value, 1), key)};
}

Insets readInsets(const Json& value, const char* key)
{
    if (!value.IsArray() || value.Size() != 4)
        wrong(key, "four numbers");
    float sides[4];
    for (rapidjson::SizeType i = 0; i < 4; ++i) {
        // The type test has to come first, as `GetFloat` may only be called on a number. Zero is
        // allowed.
        if (!element(value, i).IsNumber() || element(value, i).GetFloat() < 0)
            wrong(key, "four numbers, none below 0");
        sides[i] = element(value, i).GetFloat();
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

Color4B readColour(const Json& value, const char* key, bool withAlpha)
{
    const char* expected = withAlpha ? "a colour \"#RRGGBB\" or \"#RRGGBBAA\"" : "a colour \"#RRGGBB\"";
    if (!value.IsString())
        wrong(key, expected);
    const std::optional<Color4B> colour = parseHexColour({value.GetString(), value.GetStringLength()}, withAlpha);
    if (!colour)
        wrong(key, expected);
    return *colour;
}

const Json* findKey(const Keys& keys, std::string_view key)
{
    const auto found = keys.find(key);
    return found == keys.end() ? nullptr : found->second;
}

// The caller turns the index into its enum, so `names` must stand in the enum's order: with
// "left", "centre", "right", the value "centre" gives 1. The match is exact, including case. Only
// an absent key gives `fallback`; an unknown value throws.
int readChoice(const Keys& keys, const char* key, std::initializer_list<std::string_view> names, int fallback)
{
    const Json* value = findKey(keys, key);
    if (!value)
        return fallback;
    const std::string text = readString(*value, key);
    int index = 0;
    for (const std::string_view name : names) {
        if (text == name)
            return index;
        ++index;
    }
    std::string expected;
    for (const std::string_view name : names)
        expected += (expected.empty() ? "\"" : ", \"") + std::string(name) + "\"";
    throw LayoutError(std::string("\"") + key + "\" must be one of " + expected);
}

const std::set<std::string_view>& textKeys()
{
    // Built on the first call and then shared. The views point at string literals, so they stay
    // valid for the whole run.
    static const std::set<std::string_view> keys = {"text",    "font",   "fontSize", "textColour",
                                                    "outline", "shadow", "align",    "valign"};
    return keys;
}

Margin readMargin(const Json& value, const char* key)
{
    if (!value.IsObject())
        wrong(key, "an object of \"left\", \"right\", \"top\" and \"bottom\"");
    // Sides that the object leaves out keep the defaults of `Margin`; if a side is given twice,
    // the last one counts.
    Margin margin;
    for (const auto& member : value.GetObject()) {
        const std::string_view side(member.name.GetString(), member.name.GetStringLength());
        const float distance = readNumber(member.value, "margin");
        if (side == "left")
            margin.left = distance;
        else if (side == "right")
            margin.right = distance;
        else if (side == "top")
            margin.top = distance;
        else if (side == "bottom")
            margin.bottom = distance;
        else
            throw LayoutError("unknown margin \"" + std::string(side) + "\"");
    }
    return margin;
}

} // namespace engine::ui::layout
