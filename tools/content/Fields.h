#pragma once

#include "tools/content/Checks.h"
#include "tools/content/Json.h"

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// Goes through the members of one JSON object as a format describes them: each key is checked as it is asked for,
/// and `finish` rejects the keys that nobody asked for, so that a misspelt key is an error rather than ignored.
class Fields
{
public:
    /// `what` names the object in messages ("frame \"cherry.png\"").
    Fields(const Json& object, const std::string& file, std::string what);

    /// Adds the members of `defaults` (a style, say) that the object does not give itself.
    void addDefaults(const Json& defaults, const std::string& file);

    const Json* optional(std::string_view key, const Check& check);
    const Json& required(std::string_view key, const Check& check);
    bool has(std::string_view key) const { return find(key) != nullptr; }

    /// The string member, or `fallback` when it is absent. The member is checked to be a string.
    std::string text(std::string_view key, const std::string& fallback = {});

    void finish() const;

    /// Throws a SourceError at the line of `at`, which came from this object.
    [[noreturn]] void fail(const Json& at, const std::string& reason) const;
    [[noreturn]] void fail(const std::string& reason) const;

    /// The file that the member came from: the object's own, or that of the defaults that gave it.
    const std::string& fileOf(std::string_view key) const;

    const std::string& file() const { return m_file; }
    int line() const { return m_line; }

private:
    struct Member
    {
        std::string_view key;
        const Json* value;
        const std::string* file;
        bool used = false;
    };

    const Member* find(std::string_view key) const;
    Member* find(std::string_view key);

    std::vector<Member> m_members;
    std::string m_file;
    int m_line;
    std::string m_what;
};

} // namespace content
