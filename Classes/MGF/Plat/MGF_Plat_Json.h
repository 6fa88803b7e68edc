#pragma once

#include <map>
#include <string>
#include <vector>

/// Writes the compact JSON objects that the framework sends to its host: members in the order written, strings
/// with the standard escapes.
class MGF_Plat_Json
{
public:
    MGF_Plat_Json();
    ~MGF_Plat_Json();
    MGF_Plat_Json(const MGF_Plat_Json&) = delete;
    MGF_Plat_Json& operator=(const MGF_Plat_Json&) = delete;

    MGF_Plat_Json& string(const std::string& key, const std::string& value);
    MGF_Plat_Json& integer(const std::string& key, long long value);
    /// A number written as C's "%g" writes it, six significant digits.
    MGF_Plat_Json& shortNumber(const std::string& key, double value);
    /// Every entry as a string member, in key order.
    MGF_Plat_Json& strings(const std::map<std::string, std::string>& members);
    /// Every entry as an array of strings, in key order.
    MGF_Plat_Json& lists(const std::map<std::string, std::vector<std::string>>& members);
    /// An object member holding the entries as strings, in key order.
    MGF_Plat_Json& object(const std::string& key, const std::map<std::string, std::string>& members);
    /// An object member already written.
    MGF_Plat_Json& raw(const std::string& key, const std::string& json);

    /// The whole object.
    std::string text() const;

private:
    void key(const std::string& name);

    std::string m_text;
};
