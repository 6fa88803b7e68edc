// The two XML tables the player data reads at start-up, each of which an update package may replace: the first
// byte picks "sale_shop.xml" (the discount shop's offers) or "seed_drop.xml" (what a harvest may bring), the rest is
// its text. The day's offers are then drawn and a harvest of every plant is settled with what was read.
#include "tests/fuzz/FuzzSandbox.h"
#include "tests/fuzz/PlayerSandbox.h"

namespace {

/// The plant kinds of the shipped farm, and one more.
constexpr int kPlants = 9;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    if (size == 0)
        return 0;
    fuzz::prepare();
    const bool shop = bytes[0] % 2 == 0;
    const char* table = shop ? "sale_shop.xml" : "seed_drop.xml";
    fuzz::writeContent(table, fuzz::text(bytes + 1, size - 1));
    fuzz::PlayerSandbox player;
    player.data().loadLocalUserData();
    player.data().loadShopXml("sale_shop.xml");
    player.data().loadSeedDropXml("seed_drop.xml");
    player.data().initShopGoods();
    player.data().getShopGoodsList();
    for (int plant = 0; plant <= kPlants; ++plant) {
        HarvestDrop drop;
        player.data().getGainsItem(plant, drop);
    }
    fuzz::removeFile(GameData::kSaveFile);
    fuzz::removeContent(table);
    return 0;
}
