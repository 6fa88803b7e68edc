// The two configuration files the game reads at start-up: the first byte picks "game.cfg" (the map, the bosses and
// the animations, kept in the configuration folder where an update package puts it) or "mgf.cfg" (the framework's
// settings), the rest is its text. The values read are then asked for as the map and the play screen ask.
#include "GameLogic/Model/GameModel.h"
#include "MGF/Storage/MGF_IO.h"
#include "tests/fuzz/FuzzSandbox.h"

#include <filesystem>

namespace {

constexpr int kMostPoints = 100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::prepare();
    const std::string_view text = fuzz::text(bytes + 1, size - 1);
    GameModel model;
    if (bytes[0] % 2 == 0) {
        std::filesystem::create_directories(MGF_IO::file_get_cfgPath(""));
        fuzz::writeFile("game_cfg/game.cfg", text);
        model.onLoadCfg("game.cfg");
        for (int point = 0; point <= kMostPoints; ++point) {
            model.getPlayBgId_By_MapID(point);
            model.getBossId_By_MapID(point);
        }
        fuzz::removeFile("game_cfg/game.cfg");
    } else {
        fuzz::writeContent("mgf.cfg", text);
        model.onMgfCfg("mgf.cfg");
        fuzz::removeContent("mgf.cfg");
    }
    return 0;
}
