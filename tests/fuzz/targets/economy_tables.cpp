// The economy's comma-separated tables as the game reads them at start-up, each of which an update package may
// replace: the first byte picks the table, the rest is its text. A new player is then made with the tables read.
#include "GameLogic/Player/ConfigData.h"
#include "tests/fuzz/FuzzSandbox.h"
#include "tests/fuzz/PlayerSandbox.h"

namespace {

constexpr const char* kTables[] = {"tool.txt",    "plant.txt",   "boss.txt",
                                   "buyBean.txt", "payment.txt", "inviteReward.txt"};
constexpr int kInvitedFriends = 100;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::prepare();
    const std::string table = kTables[bytes[0] % std::size(kTables)];
    fuzz::writeContent(table, fuzz::text(bytes + 1, size - 1));
    ConfigData& config = *ConfigData::getInstance();
    config.initConfig();
    std::vector<int> reward;
    config.getInviteReward(0, kInvitedFriends, reward);
    std::vector<const ToolConfigData*> tools;
    config.getToolList(tools);
    for (const ToolConfigData* tool : tools)
        fuzz::require(config.getToolById(tool->id) == tool, "a listed booster is found by its id");
    {
        fuzz::PlayerSandbox player;
        player.data().loadLocalUserData();
    }
    fuzz::removeFile(GameData::kSaveFile);
    fuzz::removeContent(table);
    return 0;
}
