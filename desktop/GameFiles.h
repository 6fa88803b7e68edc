#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace host {

/// The game opens its configuration and its level database only from "game_cfg/" in its data folder, where a
/// resource update may also put newer ones. Before launch the host copies the shipped files there: when one is
/// missing, or when the shipped file changed since the host last copied it and nothing else has replaced the copy
/// since. A file that a resource update put there stays.
class GameFiles
{
public:
    static constexpr const char* kFolder = "game_cfg";

    GameFiles(std::filesystem::path shippedFolder, const std::filesystem::path& dataFolder);

    /// Copies what needs copying. False, with the reason in `error`, when a file could not be written.
    bool install(const std::vector<std::string>& names, std::string& error);

private:
    bool installOne(const std::string& name, std::string& error);
    std::filesystem::path stampOf(const std::string& name) const;

    std::filesystem::path m_shipped;
    std::filesystem::path m_installed;
};

} // namespace host
