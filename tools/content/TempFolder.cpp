/*
 * Makes a uniquely named folder with mkdtemp and removes the whole tree in the destructor.
 */
#include "tools/content/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace content {

TempFolder::TempFolder(std::string_view prefix)
{
    // mkdtemp replaces the six X's in place, so it needs a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

} // namespace content
