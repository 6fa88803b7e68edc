/*
 * Keeps a list of an object's members, each with its value, the file it came from and whether it
 * was asked for. `optional` is the one place that marks a member as read and runs its check;
 * `required` and `text` go through it. `finish` belongs after the last key has been asked for,
 * since it rejects whatever is still unmarked. The list points at the values, so the parsed JSON
 * has to outlive it.
 */
#include "tools/content/Fields.h"

#include "tools/content/SourceError.h"

namespace content {

Fields::Fields(const Json& object, const std::string& file, std::string what)
    : m_file(file), m_line(object.line), m_what(std::move(what))
{
    if (!object.isObject())
        fail(object, m_what + ": expected an object");
    // The entries point at this object's own copy of the file name, as the parameter may be gone
    // by the time a message needs it.
    for (const auto& [key, value] : object.members)
        m_members.push_back({key, &value, &m_file});
}

// A key already in the list wins over the default. Both `defaults` and `file` are kept by pointer
// and must outlive this object.
void Fields::addDefaults(const Json& defaults, const std::string& file)
{
    for (const auto& [key, value] : defaults.members)
        if (!find(key))
            m_members.push_back({key, &value, &file});
}

const Fields::Member* Fields::find(std::string_view key) const
{
    for (const Member& member : m_members)
        if (member.key == key)
            return &member;
    return nullptr;
}

Fields::Member* Fields::find(std::string_view key)
{
    return const_cast<Member*>(static_cast<const Fields*>(this)->find(key));
}

const Json* Fields::optional(std::string_view key, const Check& check)
{
    Member* member = find(key);
    if (!member)
        return nullptr;
    member->used = true;
    const std::string fault = check(*member->value);
    if (!fault.empty())
        throw SourceError(*member->file, member->value->line, "\"" + std::string(key) + "\": " + fault);
    return member->value;
}

const Json& Fields::required(std::string_view key, const Check& check)
{
    // Null means absent and nothing else, because a wrong value has already thrown inside
    // `optional`.
    const Json* value = optional(key, check);
    if (!value)
        fail(m_what + " needs \"" + std::string(key) + "\"");
    return *value;
}

std::string Fields::text(std::string_view key, const std::string& fallback)
{
    const Json* value = optional(key, checks::string);
    return value ? value->text : fallback;
}

const std::string& Fields::fileOf(std::string_view key) const
{
    const Member* member = find(key);
    return member ? *member->file : m_file;
}

void Fields::finish() const
{
    for (const Member& member : m_members)
        if (!member.used)
            throw SourceError(*member.file, member.value->line,
                              m_what + " has no key \"" + std::string(member.key) + "\"");
}

// Finds the file by the address of `at`, so pass the very value that `optional` or `required`
// returned; a copy would not be recognised.
void Fields::fail(const Json& at, const std::string& reason) const
{
    for (const Member& member : m_members)
        if (member.value == &at)
            throw SourceError(*member.file, at.line, reason);
    throw SourceError(m_file, at.line, reason);
}

void Fields::fail(const std::string& reason) const
{
    throw SourceError(m_file, m_line, reason);
}

} // namespace content
