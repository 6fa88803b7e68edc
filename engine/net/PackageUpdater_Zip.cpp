/*
 * Unzips the downloaded package into the storage folder in two stages. Each entry is checked, read
 * whole into memory and written to a staging folder; only when all have passed are the files
 * renamed, one by one, into the storage folder. Files there that the package does not name stay as
 * they are. The staging folder is cleared before and after, and the package file itself is left in
 * place.
 */
#include "engine/net/PackageUpdater.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

/// Whether an entry may be written under the storage folder: relative, without a step up, and not a link.
bool isSafeEntry(zip_t* archive, zip_uint64_t index, const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    // Whole path steps are compared, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : std::filesystem::path(name))
        if (part == "..")
            return false;
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0)
        return false;
    constexpr int kModeShift = 16;
    // Archives made on Unix keep the file mode in the upper 16 bits: 0xA1FF0000 gives 0xA1FF,
    // octal 120777, which is a link. For other systems the mode is ignored.
    const mode_t mode = attributes >> kModeShift;
    return system != ZIP_OPSYS_UNIX || !S_ISLNK(mode);
}

/// Reads the whole entry; libzip checks its checksum once the last byte is read.
bool readEntry(zip_t* archive, zip_uint64_t index, zip_uint64_t size, std::string& bytes)
{
    const std::unique_ptr<zip_file_t, ZipCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        return false;
    bytes.resize(size);
    zip_uint64_t done = 0;
    while (done < size) {
        const zip_int64_t got = zip_fread(file.get(), bytes.data() + done, size - done);
        if (got <= 0)
            return false;
        done += static_cast<zip_uint64_t>(got);
    }
    // One more read must give 0. It makes libzip reach the end and compare the checksum, and it
    // catches an entry longer than its stated size; an empty entry is checked this way too.
    char extra = 0;
    return zip_fread(file.get(), &extra, 1) == 0;
}

bool makeFolders(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // create_directories also returns false for a folder that already exists, so the folder itself
    // is asked.
    return std::filesystem::is_directory(folder, error);
}

/// Every entry of the archive written under `staging`; false at the first that is unsafe, damaged or unwritable.
bool unpackTo(zip_t* archive, const std::filesystem::path& staging, std::vector<std::string>& names)
{
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE) || !stat.name)
            return false;
        const std::string name = stat.name;
        if (!isSafeEntry(archive, index, name)) {
            logError("package entry refused: %s", name.c_str());
            return false;
        }
        const std::filesystem::path target = staging / name;
        // Names ending in a slash are folders. They are not added to `names`, so an empty folder
        // in the package does not reach the storage folder.
        if (name.back() == '/') {
            if (!makeFolders(target))
                return false;
            continue;
        }
        std::string bytes;
        if (!readEntry(archive, index, stat.size, bytes)) {
            logError("package entry damaged: %s", name.c_str());
            return false;
        }
        if (!makeFolders(target.parent_path()) || !files::writeFileAtomically(target.string(), bytes))
            return false;
        names.push_back(name);
    }
    return true;
}

/// Moves the staged files over the storage folder's.
bool moveIn(const std::filesystem::path& staging, const std::filesystem::path& storage,
            const std::vector<std::string>& names)
{
    for (const auto& name : names) {
        const std::filesystem::path target = storage / name;
        std::error_code error;
        if (!makeFolders(target.parent_path()))
            return false;
        // A rename replaces an existing file but cannot cross file systems, so the staging folder
        // has to lie beside the storage folder.
        std::filesystem::rename(staging / name, target, error);
        if (error)
            return false;
    }
    return true;
}

} // namespace

bool PackageUpdater::uncompress()
{
    int error = 0;
    const std::unique_ptr<zip_t, ZipCloser> archive(
        zip_open(temporaryPath().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!archive) {
        logError("can not open downloaded zip file %s", temporaryPath().c_str());
        return false;
    }
    const std::filesystem::path storage(m_storagePath);
    // The closing slash added by the constructor matters here: the parent of "data/pkg/" is
    // "data/pkg", which gives "data/pkg.staging". Without the slash it would be "data.staging".
    const std::filesystem::path staging = storage.parent_path().string() + ".staging";
    files::removeAll(staging.string());
    std::vector<std::string> names;
    const bool ok = makeFolders(staging) && unpackTo(archive.get(), staging, names) && moveIn(staging, storage, names);
    files::removeAll(staging.string());
    return ok;
}

} // namespace engine
