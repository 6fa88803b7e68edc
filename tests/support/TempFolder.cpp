/*
 * Writes and reads whole files below the temporary folder, in binary mode so that the bytes pass
 * unchanged.
 */
#include "tests/support/TempFolder.h"

#include <fstream>
#include <iterator>

namespace test {

std::filesystem::path TempFolder::write(const std::filesystem::path& name, std::string_view bytes) const
{
    // An absolute name replaces the folder in this join, so a full path works too.
    std::filesystem::path file = path() / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

std::string TempFolder::read(const std::filesystem::path& name) const
{
    std::ifstream file(path() / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

} // namespace test
