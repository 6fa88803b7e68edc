/*
 * Hands tests two folders that the build fixes as macros.
 */
#include "tests/support/Paths.h"

namespace test {

std::filesystem::path sourceFolder()
{
    return SOURCE_FOLDER;
}

std::filesystem::path buildFolder()
{
    return BUILD_FOLDER;
}

} // namespace test
