// The desktop host. It reads the flags, makes the data folder ready, loads the game's library from beside itself
// and runs it, standing in for the Java application and its providers.

#include "backend/Server.h"
#include "desktop/GameFiles.h"
#include "desktop/HostOptions.h"
#include "desktop/LocalBackend.h"
#include "desktop/PictureServer.h"
#include "desktop/StandInHost.h"
#include "platform/HostApi.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <memory>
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

int fail(const std::string& line)
{
    std::fprintf(stderr, "tillerhaven: %s\n", line.c_str());
    return 1;
}

template <typename Function>
Function find(void* library, const char* name)
{
    return reinterpret_cast<Function>(dlsym(library, name));
}

} // namespace

int main(int argc, char** argv)
{
    host::HostOptions options;
    if (const host::FlagsResult flags = host::parseFlags(argc, argv, options); !flags.start)
        return flags.status;
    const std::filesystem::path& dataFolder = options.launch.dataFolder;
    std::string error;
    if (!host::prepareDataFolder(dataFolder, error))
        return fail(error);
    if (!host::GameFiles(programFolder() / "res", dataFolder).install({"game.cfg", "map.db"}, error))
        return fail(error);
    // The back-end runs to the end of the game, on a thread of its own.
    const std::unique_ptr<backend::Server> backend = host::startLocalBackend(options, error);
    if (!error.empty())
        return fail(error);

    options.launch.resourceFolder = programFolder() / "res";
    // The library stays loaded to the end: its threads and static objects go with the process.
    void* library = dlopen((programFolder() / kLibraryName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return fail(std::string("cannot load the game: ") + dlerror());
    auto entry = find<Entry>(library, kEntryName);
    auto setHost = find<TillerhavenSetHost>(library, "tillerhaven_set_host");
    auto postToGame = find<TillerhavenPostToGame>(library, "tillerhaven_post_to_game");
    if (!entry || !setHost || !postToGame)
        return fail("the game's library lacks its entry points");

    std::unique_ptr<host::PictureServer> pictures;
    if (!options.launch.offline)
        pictures = std::make_unique<host::PictureServer>();
    host::StandInHost standIn(
        {dataFolder, options.backendUrl, options.launch.offline, options.launch.verbose, TILLERHAVEN_VERSION},
        [postToGame](int id, const std::string& payload) { postToGame(std::to_string(id).c_str(), payload.c_str()); },
        pictures.get());
    const TillerhavenHost table = standIn.table();
    setHost(&table);
    standIn.launch();
    const int status = entry(&options.launch);
    setHost(nullptr);
    return status;
}
