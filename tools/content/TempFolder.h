#pragma once

#include <filesystem>
#include <string_view>

namespace content {

/// A fresh folder for intermediate files, deleted with all it holds when this object goes.
class TempFolder
{
public:
    /// The folder is made in the system's temporary folder, its name `prefix` and a random ending.
    explicit TempFolder(std::string_view prefix = "tillerhaven-content");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

} // namespace content
