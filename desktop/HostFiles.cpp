/*
 * Keeps each value as the single line of a small text file in the "host" subfolder, read afresh on
 * every call and cached nowhere, so separate HostFiles objects on one data folder see each other's
 * writes.
 */
#include "desktop/HostFiles.h"

#include <fstream>
#include <random>
#include <sstream>

namespace host {

namespace {

constexpr const char* kDeviceIdFile = "device-id";
constexpr const char* kSocialLoginFile = "social-login";
constexpr int kDeviceIdWords = 4;

std::string firstLine(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

void writeLine(const std::filesystem::path& path, const std::string& line)
{
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream(path, std::ios::trunc) << line << '\n';
}

std::string newDeviceId()
{
    std::random_device random;
    std::ostringstream id;
    id << std::hex;
    // Each word prints without leading zeros, so the id's length varies.
    for (int i = 0; i < kDeviceIdWords; ++i)
        id << random();
    return id.str();
}

} // namespace

HostFiles::HostFiles(const std::filesystem::path& dataFolder) : m_folder(dataFolder / "host") {}

std::string HostFiles::deviceId() const
{
    std::string id = firstLine(m_folder / kDeviceIdFile);
    // A missing, unreadable or empty file reads as an empty line, and each of these leads to a new
    // id.
    if (id.empty()) {
        id = newDeviceId();
        writeLine(m_folder / kDeviceIdFile, id);
    }
    return id;
}

bool HostFiles::socialLogin() const
{
    return firstLine(m_folder / kSocialLoginFile) == "1";
}

void HostFiles::setSocialLogin(bool loggedIn) const
{
    writeLine(m_folder / kSocialLoginFile, loggedIn ? "1" : "0");
}

} // namespace host
