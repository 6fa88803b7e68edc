#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value, std::less<>>;

/// A variant value: nothing, a boolean, a number, a text, a list or a map. Property lists are maps of these.
class Value
{
public:
    enum class Type
    {
        Null,
        Boolean,
        Integer,
        Double,
        String,
        Vector,
        Map
    };

    Value() = default;
    Value(bool value) : m_data(value) {}
    Value(int value) : m_data(static_cast<long long>(value)) {}
    Value(long long value) : m_data(value) {}
    Value(double value) : m_data(value) {}
    Value(float value) : m_data(static_cast<double>(value)) {}
    Value(const char* value) : m_data(std::string(value)) {}
    Value(std::string value) : m_data(std::move(value)) {}
    Value(ValueVector value) : m_data(std::move(value)) {}
    Value(ValueMap value) : m_data(std::move(value)) {}

    Type type() const { return static_cast<Type>(m_data.index()); }
    bool isNull() const { return type() == Type::Null; }

    /// Each reader converts where a reader would expect it ("12" reads as 12, 0 as false) and gives the default
    /// where it cannot.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    long long asInt64(long long fallback = 0) const;
    float asFloat(float fallback = 0) const;
    double asDouble(double fallback = 0) const;
    std::string asString(std::string_view fallback = {}) const;

    /// An empty list or map for a value of another type.
    const ValueVector& asVector() const;
    const ValueMap& asMap() const;
    ValueVector& vector();
    ValueMap& map();

    /// A member of a map; the null value when absent or not a map.
    const Value& operator[](std::string_view key) const;

    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, bool, long long, double, std::string, ValueVector, ValueMap> m_data;
};

} // namespace engine
