// The desktop host. It reads the flags, loads the game's library from beside itself and calls its entry.

#include "engine/app/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

namespace {

constexpr const char* kLibraryName = "libtillerhaven.so";
constexpr const char* kEntryName = "tillerhaven_main";
using Entry = int (*)(const engine::LaunchOptions*);

std::filesystem::path programFolder()
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

/// $XDG_DATA_HOME/tillerhaven, or ~/.local/share/tillerhaven.
std::filesystem::path userDataFolder()
{
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "tillerhaven";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/tillerhaven";
    return std::filesystem::current_path() / "tillerhaven-data";
}

/// "540x960" into a size; false when it is not two positive numbers.
bool parseSize(const std::string& text, engine::Size& size)
{
    constexpr int kLargest = 16384;
    static const std::regex pattern(R"((\d{1,5})x(\d{1,5}))");
    std::smatch match;
    if (!std::regex_match(text, match, pattern))
        return false;
    const int width = std::stoi(match[1]);
    const int height = std::stoi(match[2]);
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest)
        return false;
    size = {static_cast<float>(width), static_cast<float>(height)};
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App flags{"Tillerhaven, a farm of match-three puzzles."};
    flags.set_version_flag("--version", std::string("tillerhaven ") + TILLERHAVEN_VERSION);
    std::string size;
    flags.add_option("--size", size, "Window size in points, WIDTHxHEIGHT (default 540x960)");
    engine::LaunchOptions options;
    flags.add_option("--locale", options.locale, "Language and country in place of the system's, such as zh_TW");
    CLI11_PARSE(flags, argc, argv);
    if (!size.empty() && !parseSize(size, options.windowSize)) {
        std::fprintf(stderr, "--size: expected WIDTHxHEIGHT, such as 540x960, not \"%s\"\n", size.c_str());
        return 2;
    }
    options.dataFolder = userDataFolder();

    const std::filesystem::path library = programFolder() / kLibraryName;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "Cannot load the game: %s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<Entry>(dlsym(handle, kEntryName));
    if (!entry) {
        std::fprintf(stderr, "The game's library has no %s\n", kEntryName);
        return 1;
    }
    // The library stays loaded to the end: its threads and static objects go with the process.
    return entry(&options);
}
