#pragma once

#include <string>
#include <string_view>

namespace test {

/// Runs a shell command with `input` on its standard input and returns what it writes to its standard output.
std::string runCommand(const std::string& command, std::string_view input);

} // namespace test
