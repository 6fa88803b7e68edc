#pragma once

#include <string>
#include <vector>

namespace content {

struct ProcessResult
{
    int status = -1;    // the exit status, or -1 when the program could not run or was killed
    std::string output; // what it wrote to its standard output and error, together
};

/// Runs a program with these arguments (no shell in between) and waits for it.
ProcessResult runProcess(const std::vector<std::string>& command);

/// Runs it and throws std::runtime_error, with its output, unless it succeeds.
std::string runOrThrow(const std::vector<std::string>& command);

} // namespace content
