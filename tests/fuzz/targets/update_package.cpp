// A downloaded update package, as the game applies it: a zip file unpacked into the storage folder. Whatever the
// package holds, nothing is written outside that folder, and nothing is left half-unpacked beside it.
#include "engine/net/PackageUpdater.h"
#include "tests/fuzz/FuzzSandbox.h"

#include <filesystem>

namespace {

/// The updater with its unpacking step in reach; the download is the fuzzer's input.
class Unpacker : public engine::PackageUpdater
{
public:
    explicit Unpacker(const std::string& storage)
        : PackageUpdater("http://127.0.0.1/p.zip", "http://127.0.0.1/v", storage)
    {}
    using PackageUpdater::uncompress;
};

bool inside(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const auto relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    const std::filesystem::path area = fuzz::folder() + "update";
    const std::filesystem::path storage = area / "storage";
    std::filesystem::create_directories(storage);
    fuzz::writeFile("update/storage/" + std::string(engine::PackageUpdater::kTemporaryName), fuzz::text(bytes, size));
    Unpacker(storage.string() + "/").uncompress();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(area))
        fuzz::require(inside(entry.path(), storage), "a package writes only inside its storage folder");
    std::filesystem::remove_all(area);
    return 0;
}
