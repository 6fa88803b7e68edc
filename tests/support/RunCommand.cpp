/*
 * Feeds a shell command from a temporary file and gathers its output through a pipe until it ends.
 */
#include "tests/support/RunCommand.h"

#include "tests/support/TempFolder.h"

#include <array>
#include <cstdio>
#include <memory>

namespace test {

std::string runCommand(const std::string& command, std::string_view input)
{
    const TempFolder folder;
    const auto inputFile = folder.write("input", input);
    const std::string line = command + " < '" + inputFile.string() + "'";
    // Declared after the folder and so destroyed first: pclose waits for the command before the
    // input file is deleted.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
    std::string output;
    if (!pipe)
        return output;
    std::array<char, 4096> buffer{};
    for (std::size_t read; (read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) > 0;)
        output.append(buffer.data(), read);
    return output;
}

} // namespace test
