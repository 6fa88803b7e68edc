#pragma once

#include <stdexcept>
#include <string>

namespace content {

/// A fault in a source file. Its text reads "file:line: reason", as a compiler's does, so that editors can jump to it.
class SourceError : public std::runtime_error
{
public:
    SourceError(const std::string& file, int line, const std::string& reason)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + reason)
    {}
};

} // namespace content
