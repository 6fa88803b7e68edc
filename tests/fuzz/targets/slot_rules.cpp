// The slot machine's rules, "slots.xml", as the slot machine reads them; a player at each of several levels then
// spins, free and paid, with the rules read.
#include "GameLogic/Model/GameModel_Lottery.h"
#include "GameLogic/Player/GameData.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr int kLevels[] = {0, 1, 12, 40, 99999};
constexpr unsigned kBeans = 100000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    fuzz::prepare();
    static const bool playerReady = [] {
        GameData::getInstance()->loadLocalUserData();
        return true;
    }();
    fuzz::require(playerReady, "the player is there");
    GameData::getInstance()->AddBean(kBeans, false);
    fuzz::writeContent("slots.xml", fuzz::text(bytes, size));
    GameModel_Lottery lottery;
    if (!lottery.init_rule())
        return 0;
    for (const int level : kLevels) {
        lottery.spinByLevel(level, true);
        lottery.spinByLevel(level, false);
    }
    // Twice the spins per big reward, so that one is due.
    for (std::uint32_t spin = 0; spin < 2 && lottery.reward.slot_count < 64; ++spin)
        for (std::uint32_t n = 0; n <= lottery.reward.slot_count; ++n)
            lottery.spinByLevel(kLevels[2], true);
    fuzz::removeFile("slot.db");
    return 0;
}
