/*
 * Fills an ordered key=value map from a file or a text and looks values up in it. Both sources are
 * split into lines and meet in addLines, which filters and splits them before addProperty stores
 * each pair. Loading adds to the map, so clean must come first when old entries should go.
 */
#include "MGF/Storage/MGF_Properties.h"

#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"

bool MGF_Properties::loadFile(const std::string& path, bool)
{
    std::vector<std::string> lines;
    if (!MGF_IO::file_get_lines(path, lines))
        return false;
    addLines(lines);
    return true;
}

bool MGF_Properties::parseString(const std::string& text, bool)
{
    std::vector<std::string> lines;
    MGF_Helper::string_splitLine(text, lines);
    addLines(lines);
    return true;
}

void MGF_Properties::addLines(const std::vector<std::string>& lines)
{
    for (const auto& line : lines) {
        // Trimmed before the tests, so an indented "#" line still counts as a comment and a line
        // of blanks as empty.
        const std::string trimmed = MGF_Helper::string_trim(line);
        if (trimmed.empty() || trimmed.starts_with('#'))
            continue;
        std::string key, value;
        if (MGF_Helper::string_splitProperty(trimmed, key, value, "="))
            addProperty(key, value);
    }
}

bool MGF_Properties::addProperty(const std::string& key, const std::string& value)
{
    // The last value for a key wins, within one source and across several loads.
    m_mapProperties.insert_or_assign(key, value);
    return true;
}

std::string MGF_Properties::toString() const
{
    // Lines come out in key order, without the comments or layout of the source.
    std::string text;
    for (const auto& [key, value] : m_mapProperties)
        text.append(key).append("=").append(value).append("\n");
    return text;
}

void MGF_Properties::clean()
{
    m_mapProperties.clear();
}

std::string MGF_Properties::getValue(const std::string& key) const
{
    const auto found = m_mapProperties.find(key);
    return found == m_mapProperties.end() ? std::string() : found->second;
}

std::string MGF_Properties::getValue(const std::string& key, const std::string& argument) const
{
    std::string value = getValue(key);
    // The replacement comes before the searched text in this call. It changes a copy, so the
    // stored value keeps its "%s".
    MGF_Helper::string_replace(value, argument, "%s");
    return value;
}
