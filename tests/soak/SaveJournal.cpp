/*
 * Answers questions about a text journal, reading the file afresh for each one. A line starting
 * with "loaded " opens a new start and holds the state it found; the "next " lines after it hold
 * the states that run set out to write. wrongStarts replays these lines in order to judge which
 * found states were possible.
 */
#include "tests/soak/SaveJournal.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace test {

namespace {

/// "beans=505 step=5 payments=3" into its fields.
std::map<std::string, std::string> fieldsOf(const std::string& state)
{
    std::map<std::string, std::string> fields;
    std::istringstream words(state);
    for (std::string word; words >> word;)
        if (const auto equals = word.find('='); equals != std::string::npos)
            fields[word.substr(0, equals)] = word.substr(equals + 1);
    return fields;
}

// The line must begin with the word and one more character, which is dropped too: "next beans=5"
// gives "beans=5".
std::string after(const std::string& line, const std::string& word)
{
    return line.substr(word.size() + 1);
}

} // namespace

std::vector<std::string> SaveJournal::lines() const
{
    std::ifstream in(m_path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

int SaveJournal::starts() const
{
    int count = 0;
    for (const std::string& line : lines())
        count += line.starts_with("loaded ") ? 1 : 0;
    return count;
}

int SaveJournal::saves() const
{
    int count = 0;
    for (const std::string& line : lines())
        count += line.starts_with("next ") ? 1 : 0;
    return count;
}

int SaveJournal::startedWith(int number) const
{
    int start = 0;
    for (const std::string& line : lines())
        if (line.starts_with("loaded ") && ++start == number)
            return std::stoi(fieldsOf(after(line, "loaded"))["beans"]);
    return -1;
}

// Later lines replace earlier ones, so the last state of that run wins. A start that wrote nothing
// also gives -1.
int SaveJournal::lastWritten(int number) const
{
    int start = 0;
    int beans = -1;
    for (const std::string& line : lines()) {
        if (line.starts_with("loaded "))
            ++start;
        else if (start == number && line.starts_with("next "))
            beans = std::stoi(fieldsOf(after(line, "next"))["beans"]);
    }
    return beans;
}

std::string SaveJournal::lastLine() const
{
    const std::vector<std::string> all = lines();
    return all.empty() ? std::string() : all.back();
}

std::vector<std::string> SaveJournal::wrongStarts(bool savesMayFail) const
{
    // Each file is written whole or not at all, one after another: each may hold the written state or the next.
    std::map<std::string, std::string> written, writing;
    std::map<std::string, std::set<std::string>> tried;
    std::vector<std::string> wrong;
    int number = 0;
    for (const std::string& line : lines()) {
        if (line.starts_with("next ")) {
            // A new "next" line means the state before it is taken as finished. After "loaded
            // beans=500", "next beans=505" and "next beans=510", a start may find 505 or 510; 500
            // passes only with savesMayFail, as tried still holds it.
            written = writing;
            writing = fieldsOf(after(line, "next"));
            for (const auto& [name, value] : writing)
                tried[name].insert(value);
            continue;
        }
        if (!line.starts_with("loaded "))
            continue;
        ++number;
        const auto found = fieldsOf(after(line, "loaded"));
        // The first start has nothing to be compared with. Fields are checked one by one, so a mix
        // of both states passes, and two wrong fields give two entries.
        if (number > 1)
            for (const auto& [name, value] : found)
                if (value != writing[name] && value != written[name] && !(savesMayFail && tried[name].contains(value)))
                    wrong.push_back("start " + std::to_string(number) + " found " + name + "=" + value + ", not " +
                                    written[name] + " or " + writing[name]);
        // What was found becomes the new base even if it was wrong, so the next start is judged
        // against it.
        written = writing = found;
        tried.clear();
        for (const auto& [name, value] : found)
            tried[name].insert(value);
    }
    return wrong;
}

} // namespace test
