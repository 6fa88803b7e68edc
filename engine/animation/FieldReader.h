#pragma once

#include "engine/core/Geometry.h"

#include <rapidjson/document.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace engine {

/// Reads the members of one JSON object of a content file strictly: a member of the wrong type or out of range, a
/// missing required member or one that nobody asked for is an error. The first error is kept, with the path to the
/// member, and the rest are ignored, so that a reader can go on and check once at the end.
class FieldReader
{
public:
    /// `error` is shared by every object of one file.
    FieldReader(const rapidjson::Value& object, std::string path, std::string& error);

    bool has(std::string_view key) const;
    std::string string(std::string_view key, std::string_view fallback = {});
    std::string requiredString(std::string_view key);
    /// One of `choices`, as its index; `fallback` when absent.
    int choice(std::string_view key, std::span<const std::string_view> choices, int fallback);
    int choice(std::string_view key, std::initializer_list<std::string_view> choices, int fallback)
    {
        return choice(key, std::span<const std::string_view>(choices.begin(), choices.size()), fallback);
    }
    float number(std::string_view key, float fallback, float min = -1e30f, float max = 1e30f);
    float requiredNumber(std::string_view key, float min = -1e30f, float max = 1e30f);
    int integer(std::string_view key, int fallback, int min = -(1 << 30), int max = 1 << 30);
    int requiredInteger(std::string_view key, int min = -(1 << 30), int max = 1 << 30);
    bool boolean(std::string_view key, bool fallback);
    Vec2 point(std::string_view key, Vec2 fallback);
    /// "#RRGGBB"; with `alpha`, "#RRGGBBAA" too.
    Color4B colour(std::string_view key, Color4B fallback, bool alpha = false);
    /// Null when absent (or wrong, which is then an error).
    const rapidjson::Value* array(std::string_view key, bool required = false);
    const rapidjson::Value* object(std::string_view key, bool required = false);
    const rapidjson::Value* member(std::string_view key);

    /// Records an error about this object or one of its members.
    void fail(std::string_view what);
    FieldReader child(const rapidjson::Value& value, std::string_view name) const;

    /// Checks that every member was asked for. True when the file has no error so far.
    bool finish();
    bool ok() const { return m_error.empty(); }
    const std::string& path() const { return m_path; }

private:
    const rapidjson::Value* find(std::string_view key);
    void wrong(std::string_view key, std::string_view expected);

    const rapidjson::Value& m_object;
    std::string m_path;
    std::string& m_error;
    std::string m_asked; // the keys asked for, each after a zero
};

/// Parses a content file and checks its "format" and "version"; null, with the reason in `error`, when it is not
/// JSON, not an object or not of the kind.
const rapidjson::Value* readContentRoot(rapidjson::Document& document, std::string_view text, std::string_view format,
                                        std::string& error);

} // namespace engine
