// The slot machine's saved state, "slot.db" in the writable folder, as the slot machine reads it before a spin; the
// spins that follow, under the shipped rules, remember the state they found and write it back.
#include "GameLogic/Model/GameModel_Lottery.h"
#include "GameLogic/Player/GameData.h"
#include "tests/fuzz/FuzzSandbox.h"

namespace {

constexpr const char* kStateFile = "slot.db";
constexpr int kSpins = 6;
constexpr int kLevel = 30;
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
    fuzz::writeFile(kStateFile, fuzz::text(bytes, size), true);
    GameModel_Lottery lottery;
    fuzz::require(lottery.init_rule(), "the shipped rules read");
    lottery.load();
    std::vector<int> reward;
    lottery.getLotteryReward(reward);
    lottery.canFreeSpin();
    for (int spin = 0; spin < kSpins; ++spin)
        lottery.spinByLevel(kLevel, spin % 2 == 0);
    GameModel_Lottery again;
    again.load();
    fuzz::require(again.history == lottery.history && again.pool == lottery.pool &&
                      again.lotteryCount == lottery.lotteryCount,
                  "the state written after a spin reads back the same");
    GameData::getInstance()->ReduceBean(
        static_cast<unsigned>(std::max(0, GameData::getInstance()->GetUserData()->bean)));
    fuzz::removeFile(kStateFile);
    return 0;
}
