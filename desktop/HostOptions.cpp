/*
 * Turns the command line into HostOptions and picks the data folder. Size, back-end and folder are
 * first read into local strings and reach the options only after their checks; locale, offline and
 * verbose are bound to the launch options directly. prepareDataFolder then makes and tests the
 * chosen folder as a separate step.
 */
#include "desktop/HostOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

namespace host {

namespace {

constexpr int kBadFlag = 2;
constexpr int kLargestSide = 16384;

/// "540x960" into a size; false when it is not two positive numbers.
bool parseSize(const std::string& text, engine::Size& size)
{
    static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    // Five digits at most keep stoi within int. The test below then refuses a zero side and
    // anything above 16384, so 540x960 passes and 0x960 does not.
    const int width = std::stoi(match[1]);
    const int height = std::stoi(match[2]);
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide)
        return false;
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

bool isWebAddress(const std::string& text)
{
    // The whole text must match, so a host is required and a query needs a slash before it: after
    // the scheme, "host/?x" passes and "host?x" does not.
    static const std::regex pattern(R"(https?://[^/\s?#]+(/\S*)?)", std::regex::icase);
    return std::regex_match(text, pattern);
}

FlagsResult badFlag(const std::string& line)
{
    std::fprintf(stderr, "tillerhaven: %s\n", line.c_str());
    return {false, kBadFlag};
}

} // namespace

std::filesystem::path userDataFolder()
{
    // A variable set to an empty string counts as unset, here and for HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "tillerhaven";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/tillerhaven";
    return std::filesystem::current_path() / "tillerhaven-data";
}

FlagsResult parseFlags(int argc, char** argv, HostOptions& options)
{
    CLI::App flags{"Tillerhaven, a farm of match-three puzzles."};
    flags.set_version_flag("--version", std::string("tillerhaven ") + TILLERHAVEN_VERSION);
    std::string dataFolder;
    std::string size;
    std::string backend;
    engine::LaunchOptions& launch = options.launch;
    flags.add_option("--data-dir", dataFolder, "Where the game keeps its files (default $XDG_DATA_HOME/tillerhaven)");
    flags.add_option("--size", size, "Window size in points, WIDTHxHEIGHT (default an upright window that fits)");
    flags.add_option("--lang,--locale", launch.locale, "Language, and country if you like, such as de or zh_TW");
    flags.add_flag("--offline", launch.offline, "Play without the back-end and the social network");
    flags.add_option("--backend", backend, "The back-end's address, in place of the built-in one");
    flags.add_flag("--verbose", launch.verbose, "Write the debug log to the error stream");
    try {
        flags.parse(argc, argv);
    } catch (const CLI::Success& done) {
        // CLI11 throws for help and version too. Success derives from ParseError, so it has to be
        // caught first; exit prints the text and gives the status 0.
        return {false, flags.exit(done)};
    } catch (const CLI::ParseError& error) {
        return badFlag(error.what());
    }
    launch.windowSize = {0, 0};
    if (!size.empty() && !parseSize(size, launch.windowSize))
        return badFlag("--size: expected WIDTHxHEIGHT, such as 540x960, not \"" + size + "\"");
    if (!backend.empty() && !isWebAddress(backend))
        return badFlag("--backend: expected an http or https address, not \"" + backend + "\"");
    // Without the flag launch.backendUrl stays as it came, and startLocalBackend takes an empty
    // one as its cue to start a server.
    if (!backend.empty())
        options.backendUrl = launch.backendUrl = backend;
    launch.dataFolder = dataFolder.empty() ? userDataFolder() : std::filesystem::absolute(dataFolder);
    return {true, 0};
}

bool prepareDataFolder(const std::filesystem::path& folder, std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) {
        error = "cannot make the data folder " + folder.string() + ": " + failure.message();
        return false;
    }
    const std::filesystem::path probe = folder / ".writable";
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the size is read.
    std::ofstream(probe, std::ios::trunc) << "ok\n";
    // On failure file_size returns the largest value, which is above zero, so the error code
    // counts too, and has to be read before remove overwrites it.
    const bool written = std::filesystem::file_size(probe, failure) > 0 && !failure;
    std::filesystem::remove(probe, failure);
    if (!written) {
        error = "cannot write to the data folder " + folder.string();
        return false;
    }
    return true;
}

} // namespace host
