// The settings store, "settings.json" in the writable folder, as the game reads it at start-up: the start count, the
// sound switches, the day's shop offers and the package versions. What is changed is written and reads back the same.
#include "engine/io/Settings.h"

#include "engine/io/FileUtils.h"
#include "tests/fuzz/FuzzSandbox.h"
#include "tests/fuzz/PlayerSandbox.h"

#include <filesystem>

namespace {

constexpr const char* kKeys[] = {"startGameNum", "sound", "effect", "shopGoods", "isFirstRating"};

/// What the store gives for every key the game reads, in every type it reads them as.
std::string readAll(engine::Settings& settings)
{
    std::string text;
    for (const char* key : kKeys)
        text += std::to_string(settings.getInt(key)) + "|" + std::to_string(settings.getBool(key)) + "|" +
                settings.getString(key) + "|" + std::to_string(settings.getDouble(key)) + "\n";
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    // The store reads the file again only when the writable folder changes, so each input gets a folder of its own.
    static int round = 0;
    const std::string folder = fuzz::folder() + "settings" + std::to_string(round++ % 2) + "/";
    std::filesystem::create_directories(folder);
    fuzz::writeFile(folder.substr(fuzz::folder().size()) + engine::Settings::kFileName, fuzz::text(bytes, size));
    engine::files::setWritablePath(folder);
    engine::Settings& settings = engine::Settings::instance();
    {
        fuzz::PlayerSandbox player;
        player.data().gameStartNumHandle();
        player.data().loadShopXml("sale_shop.xml");
        player.data().loadShopGoods();
    }
    settings.setBool("sound", !settings.getBool("sound"));
    fuzz::require(settings.flush(), "the settings are written");
    const std::string written = readAll(settings);
    // Another folder and back makes the store read the file it wrote.
    engine::files::setWritablePath(fuzz::folder());
    settings.contains("sound");
    engine::files::setWritablePath(folder);
    fuzz::require(readAll(settings) == written, "written settings read back the same");
    engine::files::setWritablePath(fuzz::folder());
    std::filesystem::remove_all(folder);
    return 0;
}
