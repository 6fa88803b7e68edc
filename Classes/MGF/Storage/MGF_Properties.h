#pragma once

#include <map>
#include <string>
#include <vector>

/// A table of key=value text properties, ordered by key.
///
/// One property per line; "#" starts a comment line; key and value are trimmed, and further "=" belong to the value.
/// There are no escapes and no comments after a value.
class MGF_Properties
{
public:
    MGF_Properties() = default;
    virtual ~MGF_Properties() = default;

    /// Adds the properties of a file; false when it gives no bytes. Bytes after the last line break form no line.
    bool loadFile(const std::string& path, bool unused = false);
    /// Adds the properties of a text; the text after its last line feed is a line too.
    bool parseString(const std::string& text, bool unused = false);
    /// Sets a value, replacing an earlier one.
    bool addProperty(const std::string& key, const std::string& value);
    std::string toString() const;
    void clean();
    /// The value, or "" when there is none.
    std::string getValue(const std::string& key) const;
    /// The value with every "%s" replaced by `argument`.
    std::string getValue(const std::string& key, const std::string& argument) const;

private:
    void addLines(const std::vector<std::string>& lines);

    std::map<std::string, std::string> m_mapProperties;
};
