#pragma once

#include <filesystem>
#include <string>

namespace host {

/// What the host keeps of its own in the data folder, apart from the game's files: the device's id, and whether
/// the player stays logged in to the social network.
class HostFiles
{
public:
    explicit HostFiles(const std::filesystem::path& dataFolder);

    /// The same id on every run with this data folder; made on the first.
    std::string deviceId() const;
    bool socialLogin() const;
    void setSocialLogin(bool loggedIn) const;

private:
    std::filesystem::path m_folder;
};

} // namespace host
