/*
 * Builds the `Check` functions that are handed to `Fields`. Each looks at one value and returns an
 * empty string when it is fine, or else a phrase starting with "expected", to which `Fields` adds
 * the key, the file and the line. Apart from `anything`, the constants wrap a predicate in
 * `expect`; the functions at the end return checks that carry their own words or limits. A check
 * reports a fault by its return value and leaves the throwing to its caller.
 */
#include "tools/content/Checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace content::checks {

namespace {

// Turns a verdict into the result of a check: `expect(false, "a number")` gives "expected a
// number", and a true verdict gives the empty string that means no fault.
std::string expect(bool fine, std::string_view what)
{
    return fine ? std::string() : "expected " + std::string(what);
}

// The count is compared as well as the items, so once this has passed, the items from 0 to `count
// - 1` are known to exist and callers may index them.
bool numbers(const Json& json, size_t count, bool (*each)(const Json&))
{
    return json.isArray() && json.items.size() == count && std::all_of(json.items.begin(), json.items.end(), each);
}

// A free function, because `numbers` takes a plain function pointer and a member function of
// `Json` does not convert to one.
bool isNumber(const Json& json)
{
    return json.isNumber();
}

bool isNonNegative(const Json& json)
{
    return json.isNumber() && json.number >= 0;
}

bool isNonNegativeInt(const Json& json)
{
    return json.isInt() && json.number >= 0;
}

// Takes a hash sign and six digits, or also eight when alpha is allowed. The short form "#FFF" is
// refused, as three digits match neither length.
bool hexColour(const Json& json, bool alphaAllowed)
{
    if (!json.isString() || json.text.empty() || json.text[0] != '#')
        return false;
    // The text holds at least the hash sign here, so the subtraction cannot wrap around.
    const size_t digits = json.text.size() - 1;
    if (digits != 6 && !(alphaAllowed && digits == 8))
        return false;
    return std::all_of(json.text.begin() + 1, json.text.end(), [](char c) { return std::isxdigit(c) != 0; });
}

} // namespace

// Accepts whatever is there. Asking for a key with it still marks the key as read, so `finish`
// does not reject it.
const Check anything = [](const Json&) { return std::string(); };
const Check boolean = [](const Json& json) { return expect(json.kind == Json::Kind::Bool, "true or false"); };
const Check number = [](const Json& json) { return expect(json.isNumber(), "a number"); };
const Check positiveNumber = [](const Json& json) {
    return expect(json.isNumber() && json.number > 0, "a number above 0");
};
const Check nonNegativeNumber = [](const Json& json) { return expect(isNonNegative(json), "a number of at least 0"); };
const Check integer = [](const Json& json) { return expect(json.isInt(), "a whole number"); };
const Check nonNegativeInt = [](const Json& json) {
    return expect(isNonNegativeInt(json), "a whole number of at least 0");
};
const Check string = [](const Json& json) { return expect(json.isString(), "a string"); };
const Check name = [](const Json& json) { return expect(json.isString() && !json.text.empty(), "a non-empty string"); };
const Check names = [](const Json& json) {
    const bool fine = json.isArray() && std::all_of(json.items.begin(), json.items.end(), [](const Json& item) {
                          return item.isString() && !item.text.empty();
                      });
    return expect(fine, "an array of non-empty strings");
};
const Check point = [](const Json& json) { return expect(numbers(json, 2, isNumber), "[x, y]"); };
// Fractions and zero pass here, unlike in `pixelSize`.
const Check size = [](const Json& json) {
    return expect(numbers(json, 2, isNonNegative), "[width, height], neither below 0");
};
// A width or height of 0 passes. Whether the rectangle fits its texture is left to the caller.
const Check rect = [](const Json& json) {
    return expect(numbers(json, 4, isNonNegativeInt), "[x, y, width, height] in whole pixels");
};
const Check pixelSize = [](const Json& json) {
    // The length has to be tested first, since items 0 and 1 may not exist otherwise.
    const bool fine = numbers(json, 2, isNonNegativeInt) && json.items[0].number >= 1 && json.items[1].number >= 1;
    return expect(fine, "[width, height] in whole pixels, at least 1 each");
};
const Check insets = [](const Json& json) {
    return expect(numbers(json, 4, isNonNegative), "[left, top, right, bottom], none below 0");
};
const Check colour = [](const Json& json) { return expect(hexColour(json, false), "a colour \"#RRGGBB\""); };
const Check colour4 = [](const Json& json) {
    return expect(hexColour(json, true), "a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
};
const Check opacity = [](const Json& json) {
    return expect(json.isInt() && json.number >= 0 && json.number <= 255, "an opacity from 0 to 255");
};
// The mean may be negative but the spread may not: 90 and [-90, 10] pass, [90, -10] does not. Code
// that reads a checked value must handle both the single number and the pair.
const Check range = [](const Json& json) {
    const bool pair = json.isArray() && json.items.size() == 2 && json.items[0].isNumber() &&
                      json.items[1].isNumber() && json.items[1].number >= 0;
    return expect(json.isNumber() || pair, "a number or [mean, spread]");
};
const Check object = [](const Json& json) { return expect(json.isObject(), "an object"); };
const Check array = [](const Json& json) { return expect(json.isArray(), "an array"); };

// The words are copied into the returned check, because the array behind `words` does not outlive
// the call's full expression, while the check may live on, as `kBlend` does. The comparison is
// exact, so "Normal" does not match "normal".
Check oneOf(std::initializer_list<std::string_view> words)
{
    std::vector<std::string> allowed(words.begin(), words.end());
    return [allowed](const Json& json) {
        if (json.isString() && std::find(allowed.begin(), allowed.end(), json.text) != allowed.end())
            return std::string();
        // Builds the list for the message, as in: expected one of "gravity", "radial".
        std::string list;
        for (const std::string& word : allowed)
            list += (list.empty() ? "\"" : ", \"") + word + "\"";
        return "expected one of " + list;
    };
}

// Both limits are themselves allowed: with 1 and 5, the check accepts 1 and 5 and refuses 0 and 6.
Check intBetween(int low, int high)
{
    return [low, high](const Json& json) {
        return expect(json.isInt() && json.number >= low && json.number <= high,
                      "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    };
}

Check numberBetween(double low, double high)
{
    return [low, high](const Json& json) {
        return expect(json.isNumber() && json.number >= low && json.number <= high,
                      "a number from " + std::to_string(static_cast<int>(low)) + " to " +
                          std::to_string(static_cast<int>(high)));
    };
}

} // namespace content::checks
