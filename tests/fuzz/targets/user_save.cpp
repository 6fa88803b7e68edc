// The player's save file, "userData.txt", as the game reads it at start-up. Whatever the file holds, the game starts
// with a player; a save that it read writes back to a file that reads the same.
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "tests/fuzz/FuzzSandbox.h"
#include "tests/fuzz/PlayerSandbox.h"

namespace {

/// What a save keeps of a player, for comparing a save with its copy.
std::string summary(GameData& data)
{
    const UserData& user = *data.GetUserData();
    std::string text = data.getUserName() + "|" + std::to_string(user.lives) + "|" + std::to_string(user.bean) + "|" +
                       std::to_string(user.money) + "|" + std::to_string(user.lifeRecoverTime);
    for (const auto& level : user.checkPoints)
        text +=
            "|" + std::to_string(level->id) + ":" + std::to_string(level->score) + ":" + std::to_string(level->star);
    for (const auto& tool : user.tools)
        text += "|t" + std::to_string(tool->id) + ":" + std::to_string(tool->num);
    for (const int seed : data.getSeeds())
        text += "|s" + std::to_string(seed);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    fuzz::writeFile(GameData::kSaveFile, fuzz::text(bytes, size), true);
    std::string first;
    {
        fuzz::PlayerSandbox player;
        player.data().loadLocalUserData();
        player.data().saveUserDataLocal();
        first = summary(player.data());
    }
    fuzz::PlayerSandbox again;
    again.data().loadLocalUserData();
    fuzz::require(summary(again.data()) == first, "a save read and written again reads the same");
    fuzz::removeFile(GameData::kSaveFile);
    fuzz::removeFile("userData.damaged");
    return 0;
}
