#include "desktop/GameFiles.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace host {

namespace {

/// The whole file, or nothing when it cannot be read.
bool readFile(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(in), {});
    return !in.bad();
}

/// A fingerprint of the bytes: FNV-1a, 64 bits, in hex, with the length.
std::string fingerprint(const std::string& bytes)
{
    constexpr std::uint64_t kOffset = 14695981039346656037ull;
    constexpr std::uint64_t kPrime = 1099511628211ull;
    std::uint64_t hash = kOffset;
    for (const char c : bytes)
        hash = (hash ^ static_cast<unsigned char>(c)) * kPrime;
    std::ostringstream text;
    text << std::hex << hash << "-" << std::dec << bytes.size();
    return text.str();
}

std::filesystem::path temporaryOf(const std::filesystem::path& path)
{
    std::filesystem::path temporary = path;
    temporary += ".new";
    return temporary;
}

/// Writes beside the target and renames, so that a crash leaves the old file or the new one. What a failed or
/// killed write left beside it goes.
bool writeFile(const std::filesystem::path& path, const std::string& bytes, std::string& error)
{
    const std::filesystem::path temporary = temporaryOf(path);
    std::error_code ignored;
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code failure;
    std::filesystem::rename(temporary, path, failure);
    if (failure) {
        error = "cannot write " + path.string() + ": " + failure.message();
        std::filesystem::remove(temporary, ignored);
        return false;
    }
    return true;
}

} // namespace

GameFiles::GameFiles(std::filesystem::path shippedFolder, std::filesystem::path dataFolder)
    : m_shipped(std::move(shippedFolder)), m_installed(std::move(dataFolder) / kFolder)
{}

std::filesystem::path GameFiles::stampOf(const std::string& name) const
{
    return m_installed / ("." + name + ".shipped");
}

bool GameFiles::install(const std::vector<std::string>& names, std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(m_installed, failure);
    if (failure) {
        error = "cannot make " + m_installed.string() + ": " + failure.message();
        return false;
    }
    for (const std::string& name : names)
        if (!installOne(name, error))
            return false;
    return true;
}

bool GameFiles::installOne(const std::string& name, std::string& error)
{
    // A copy that a kill cut off; the file it was to replace is whole.
    std::error_code ignored;
    std::filesystem::remove(temporaryOf(m_installed / name), ignored);
    std::filesystem::remove(temporaryOf(stampOf(name)), ignored);
    std::string shipped;
    if (!readFile(m_shipped / name, shipped))
        return true; // Nothing shipped under that name: the game reports what it misses.
    const std::string shippedPrint = fingerprint(shipped);
    std::string installed;
    std::string lastCopied;
    const bool present = readFile(m_installed / name, installed);
    readFile(stampOf(name), lastCopied);
    if (present) {
        const std::string installedPrint = fingerprint(installed);
        if (installedPrint == shippedPrint)
            return lastCopied == shippedPrint || writeFile(stampOf(name), shippedPrint, error);
        // Changed since we copied it: an update that the game applied, which is newer than what we ship.
        if (installedPrint != lastCopied)
            return true;
    }
    return writeFile(m_installed / name, shipped, error) && writeFile(stampOf(name), shippedPrint, error);
}

} // namespace host
