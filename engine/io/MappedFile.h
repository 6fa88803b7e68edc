#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace engine {

/// A file's bytes mapped into memory, read only, for as long as the object lives: for a reader that seeks about a
/// large file (a font), so that each of its reads is a look into memory rather than a call to the system, and only
/// the parts it reads take memory.
class MappedFile
{
public:
    /// The file at that path; null when it cannot be opened or is empty. While a mapping is held, asking for the
    /// same path again gives it again.
    static std::shared_ptr<const MappedFile> open(const std::string& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    std::span<const std::uint8_t> bytes() const { return {m_data, m_size}; }

private:
    MappedFile(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    const std::uint8_t* m_data;
    std::size_t m_size;
};

} // namespace engine
