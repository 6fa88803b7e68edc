/*
 * Maps files read only and shares one mapping among all who hold the same path. A table of weak
 * pointers finds a live mapping without keeping it alive; the last holder to let go unmaps it.
 */
#include "engine/io/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Mappings
{
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<const MappedFile>> byPath;
};

Mappings& mappings()
{
    static auto* all = new Mappings;
    return *all;
}

} // namespace

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path)
{
    Mappings& all = mappings();
    // Held until the new mapping is listed, so two threads asking for one path cannot both map it.
    const std::lock_guard lock(all.mutex);
    if (std::shared_ptr<const MappedFile> held = all.byPath[path].lock())
        return held;
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status
    {};
    void* data = MAP_FAILED;
    // mmap refuses a length of zero, so an empty file leaves the failure mark in place.
    if (fstat(descriptor, &status) == 0 && status.st_size > 0)
        data = mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, descriptor, 0);
    // The mapping stays when the descriptor goes.
    close(descriptor);
    if (data == MAP_FAILED)
        return nullptr;
    std::shared_ptr<const MappedFile> mapped(
        new MappedFile(static_cast<const std::uint8_t*>(data), static_cast<std::size_t>(status.st_size)));
    all.byPath[path] = mapped;
    return mapped;
}

// Spans taken from bytes() end with the object.
MappedFile::~MappedFile()
{
    munmap(const_cast<std::uint8_t*>(m_data), m_size);
}

} // namespace engine
