#pragma once

#include "engine/core/Geometry.h"

#include <rapidjson/document.h>

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// What is wrong with a content file; the reader that catches it logs one line and yields nothing.
class FormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// Reads the keys of one JSON object strictly: a key it is not told about, a value of the wrong type or a missing
/// required key throws `FormatError` naming the key.
class JsonFields
{
public:
    /// `where` names the object in messages, e.g. `glyph "A"`.
    JsonFields(const rapidjson::Value& value, std::string where);

    /// Throws on any key not listed.
    void allowOnly(std::initializer_list<std::string_view> keys) const;

    const rapidjson::Value* find(std::string_view key) const;
    const rapidjson::Value& require(std::string_view key) const;

    std::string string(std::string_view key) const;
    std::string string(std::string_view key, std::string fallback) const;
    double number(std::string_view key) const;
    double number(std::string_view key, double fallback) const;
    /// A number above 0.
    double positive(std::string_view key, std::optional<double> fallback = {}) const;
    int integer(std::string_view key, int fallback) const;
    /// `[x, y]`.
    Vec2 point(std::string_view key, Vec2 fallback) const;
    /// `[x, y, width, height]` of whole numbers, width and height not negative.
    Rect rect(std::string_view key, Rect fallback) const;
    const rapidjson::Value& object(std::string_view key) const;
    const rapidjson::Value* optionalObject(std::string_view key) const;
    const rapidjson::Value& array(std::string_view key) const;

    [[noreturn]] void fail(std::string_view key, std::string_view problem) const;

private:
    const rapidjson::Value& m_value;
    std::string m_where;
};

/// Parses a content file and checks its `"format"` and `"version"`. Throws `FormatError`.
rapidjson::Document parseContentFile(std::string_view bytes, std::string_view format);

} // namespace engine
