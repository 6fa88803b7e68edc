#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What every fuzz target shares. The targets feed the game's own readers exactly what could arrive from outside:
// a file in the writable folder, a reply, a host message or a content file. A reader may refuse its input, with a
// log line; it must never crash, hang, read out of bounds or grow without end.
namespace fuzz {

/// Called first in every input. The first call makes two folders of this process's own, one the writable folder and
/// one the first search path (the shipped content after it, as after an update package), stops the clock, and sends
/// the log nowhere unless FUZZ_LOG is set. Every call clears what the last input left queued.
void prepare();

/// The writable folder, ending in "/".
const std::string& folder();
/// The first search path, ending in "/".
const std::string& contentFolder();

/// Writes `bytes` as the file `name` in the writable folder, masked the way the game masks its saves if asked.
void writeFile(const std::string& name, std::string_view bytes, bool masked = false);
/// Writes `bytes` as the content file `name`, found before the shipped file of that name.
void writeContent(const std::string& name, std::string_view bytes);

/// Removes the file `name` from the writable folder, if it is there.
void removeFile(const std::string& name);
/// Removes the content file `name`, so that the shipped one is found again.
void removeContent(const std::string& name);

/// The input as text.
inline std::string_view text(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), size};
}

/// The pieces of `bytes` between the separators, at most `count` of them: the last takes the rest, and missing
/// pieces are empty.
std::vector<std::string> split(std::string_view bytes, char separator, std::size_t count);

/// Stops the run with a message when a reader's result breaks a rule that every input must keep.
void require(bool holds, const char* rule);

} // namespace fuzz
