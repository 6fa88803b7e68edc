#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test {

/// The journal the save drill keeps: what each start found, and each state it went on to write. It answers
/// whether every start found the state last written or the one being written when the program died.
class SaveJournal
{
public:
    explicit SaveJournal(std::filesystem::path path) : m_path(std::move(path)) {}

    /// How many starts reached the point of saving.
    int starts() const;
    /// The states written, over all runs.
    int saves() const;
    /// Every start whose state was neither, one line each; a new player counts as neither. Where saves may have
    /// failed, as on a full disk, any state that the run before set out to write will do.
    std::vector<std::string> wrongStarts(bool savesMayFail = false) const;
    /// The beans that start `number` (from 1) found, and the last beans the run it began set out to write; -1
    /// when there is no such start.
    int startedWith(int number) const;
    int lastWritten(int number) const;
    /// The last line, or empty.
    std::string lastLine() const;

private:
    std::vector<std::string> lines() const;

    std::filesystem::path m_path;
};

} // namespace test
