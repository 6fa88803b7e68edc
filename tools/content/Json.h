#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace content {

struct JsonMember;

/// A parsed JSON value that remembers the line it stood on, so that a check can point at the fault.
struct Json
{
    enum class Kind
    {
        Null,
        Bool,
        Number,
        String,
        Array,
        Object
    };

    Kind kind = Kind::Null;
    int line = 0;
    bool boolean = false;
    double number = 0;
    bool integral = false; // written without fraction or exponent
    std::string text;
    std::vector<Json> items;
    std::vector<JsonMember> members; // in the order written

    bool isObject() const { return kind == Kind::Object; }
    bool isArray() const { return kind == Kind::Array; }
    bool isString() const { return kind == Kind::String; }
    bool isNumber() const { return kind == Kind::Number; }
    bool isInt() const { return kind == Kind::Number && integral; }

    /// The member of that name, or null.
    const Json* find(std::string_view key) const;
};

/// A member of a JSON object.
struct JsonMember
{
    std::string key;
    Json value;
};

/// Parses a JSON text. Throws SourceError, naming `file` and the line, on malformed text or a key given twice.
Json parseJson(const std::string& text, const std::string& file);

/// Reads and parses a whole file.
Json readJson(const std::filesystem::path& file);

/// The whole file as bytes. Throws SourceError when it cannot be read.
std::string readFile(const std::filesystem::path& file);

} // namespace content
