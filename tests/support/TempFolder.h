#pragma once

#include "tools/content/TempFolder.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace test {

/// A fresh folder that is deleted, with all it holds, when this object goes.
class TempFolder : public content::TempFolder
{
public:
    TempFolder() : content::TempFolder("tillerhaven") {}

    /// Writes a file, making the folders on its way, and returns its full path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view bytes) const;

    /// The file's bytes, or nothing when it is not there.
    std::string read(const std::filesystem::path& name) const;
};

} // namespace test
