/*
 * Converts a variant value to the type a reader asks for. The scalar readers switch on the stored
 * type and return the fallback for null, lists and maps; `asInt` and `asFloat` narrow the results
 * of `asInt64` and `asDouble`. The const readers of lists and maps never change the value, whereas
 * `vector` and `map` may replace it.
 */
#include "engine/core/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

const ValueVector g_emptyVector;
const ValueMap g_emptyMap;
const Value g_null;

/// A number read from a file may be any double: beyond the integers' range it takes the nearest end, and a value
/// that is no number the fallback.
long long wholeOf(double number, long long fallback)
{
    if (std::isnan(number))
        return fallback;
    // As a double the largest `long long` rounds up to 2^63, one past the range. Hence `>=`:
    // casting that number itself would be undefined behaviour.
    if (number >= static_cast<double>(std::numeric_limits<long long>::max()))
        return std::numeric_limits<long long>::max();
    if (number <= static_cast<double>(std::numeric_limits<long long>::min()))
        return std::numeric_limits<long long>::min();
    // The cast drops the fraction towards zero: -2.9 becomes -2.
    return static_cast<long long>(number);
}

} // namespace

bool Value::asBool(bool fallback) const
{
    switch (type()) {
    case Type::Boolean: return std::get<bool>(m_data);
    case Type::Integer: return std::get<long long>(m_data) != 0;
    case Type::Double: return std::get<double>(m_data) != 0;
    case Type::String: {
        const auto& text = std::get<std::string>(m_data);
        if (text == "true")
            return true;
        if (text == "false")
            return false;
        // Other texts count as numbers: "2" is true. "yes" has no number, so the fallback passes
        // through as 0 or 1 and comes back unchanged.
        return asInt64(fallback) != 0;
    }
    default: return fallback;
    }
}

long long Value::asInt64(long long fallback) const
{
    switch (type()) {
    case Type::Boolean: return std::get<bool>(m_data) ? 1 : 0;
    case Type::Integer: return std::get<long long>(m_data);
    case Type::Double: return wholeOf(std::get<double>(m_data), fallback);
    case Type::String: {
        const auto& text = std::get<std::string>(m_data);
        char* end = nullptr;
        // A leading number is enough: "12px" gives 12. `end` stays at the start when nothing could
        // be read, as for "px" or an empty text, and the fallback applies.
        const double number = std::strtod(text.c_str(), &end);
        return end == text.c_str() ? fallback : wholeOf(number, fallback);
    }
    default: return fallback;
    }
}

int Value::asInt(int fallback) const
{
    // Clamped before the cast, so 3000000000 reads as 2147483647 rather than wrapping to a
    // negative number.
    return static_cast<int>(
        std::clamp<long long>(asInt64(fallback), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

double Value::asDouble(double fallback) const
{
    switch (type()) {
    case Type::Boolean: return std::get<bool>(m_data) ? 1 : 0;
    case Type::Integer: return static_cast<double>(std::get<long long>(m_data));
    case Type::Double: return std::get<double>(m_data);
    case Type::String: {
        const auto& text = std::get<std::string>(m_data);
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        return end == text.c_str() ? fallback : number;
    }
    default: return fallback;
    }
}

float Value::asFloat(float fallback) const
{
    return static_cast<float>(asDouble(fallback));
}

std::string Value::asString(std::string_view fallback) const
{
    switch (type()) {
    case Type::Boolean: return std::get<bool>(m_data) ? "true" : "false";
    case Type::Integer: return std::to_string(std::get<long long>(m_data));
    case Type::Double: {
        char buffer[32];
        // Writes the shortest digits that read back as the same double, such as "0.1", and no
        // terminator; the text therefore ends at `result.ptr`. Any double fits in 32 characters
        // this way.
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::get<double>(m_data));
        return {buffer, result.ptr};
    }
    case Type::String: return std::get<std::string>(m_data);
    default: return std::string(fallback);
    }
}

const ValueVector& Value::asVector() const
{
    return type() == Type::Vector ? std::get<ValueVector>(m_data) : g_emptyVector;
}

const ValueMap& Value::asMap() const
{
    return type() == Type::Map ? std::get<ValueMap>(m_data) : g_emptyMap;
}

// Gives a list to fill: a value of another type is discarded and becomes an empty list first. Use
// `asVector` to look without this effect.
ValueVector& Value::vector()
{
    if (type() != Type::Vector)
        m_data = ValueVector();
    return std::get<ValueVector>(m_data);
}

// As with `vector`, a value that is not a map loses its content here and becomes an empty one.
ValueMap& Value::map()
{
    if (type() != Type::Map)
        m_data = ValueMap();
    return std::get<ValueMap>(m_data);
}

const Value& Value::operator[](std::string_view key) const
{
    // A value that is no map searches the shared empty one, so chained lookups such as
    // `value["a"]["b"]` end at the null value when a step is absent.
    const ValueMap& members = asMap();
    const auto found = members.find(key);
    return found == members.end() ? g_null : found->second;
}

} // namespace engine
