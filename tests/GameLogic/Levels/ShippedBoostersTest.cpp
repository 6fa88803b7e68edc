#include "GameLogic/Board/BoardTypes.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameMgr_Asset.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/Play/BuyMovesLayer.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/ToolConfigData.h"
#include "tests/support/LevelPlayer.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

constexpr int kDuringLevel = 1;
constexpr int kBeforeLevel = 2;
constexpr const char* kLockedIcon = "booster_locked.png";

bool contains(const auto& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// The shipped tool table sells each booster as the kind the game spends it as: a bar booster or the out-of-moves
// offer is an in-level row (a pre-level row would be spent at every level start and never reach the bar), a
// booster taken into a level is a pre-level row (an in-level row would sit in the player's stock unused). Every row
// has a use, and every booster the game uses has its row.
TEST(ShippedBoosters, EveryRowOfTheToolTableIsOfTheKindTheGameSpendsItAs)
{
    const test::WritableFolder folder;
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    ConfigData::getInstance()->initConfig();
    std::vector<const ToolConfigData*> rows;
    ConfigData::getInstance()->getToolList(rows);
    ASSERT_FALSE(rows.empty()) << "tool.txt is read";

    std::set<int> duringLevel(BoosterId::kOnTheBar.begin(), BoosterId::kOnTheBar.end());
    duringLevel.insert(BuyMovesLayer::kExtraMovesTool);
    for (const ToolConfigData* row : rows) {
        SCOPED_TRACE(row->id);
        if (duringLevel.contains(row->id))
            EXPECT_EQ(row->toolType, kDuringLevel) << row->name;
        else if (contains(BoosterId::kBeforeTheLevel, row->id))
            EXPECT_EQ(row->toolType, kBeforeLevel) << row->name;
        else
            ADD_FAILURE() << row->name << " is neither on the booster bar nor taken into a level";
    }
    for (const int id : duringLevel)
        EXPECT_NE(ConfigData::getInstance()->getToolById(id), nullptr) << id;
    for (const int id : BoosterId::kBeforeTheLevel)
        EXPECT_NE(ConfigData::getInstance()->getToolById(id), nullptr) << id;
}

// Where the two kinds are shown: a bar booster has an icon of its own on the play screen, and every booster taken
// into a level has a slot in the level-start dialog, the only place that shows what the player will take along.
TEST(ShippedBoosters, EachKindIsShownWhereThePlayerMeetsIt)
{
    for (const int id : BoosterId::kOnTheBar)
        EXPECT_NE(GameMgr_Asset::getPropIconPathByID(id), kLockedIcon) << id;
    std::vector<int> slots;
    slots.reserve(GameView_LevelInfo::kSlots);
    for (int slot = 0; slot < GameView_LevelInfo::kSlots; ++slot)
        slots.push_back(GameView_LevelInfo::getToolsId(slot));
    for (const int id : BoosterId::kBeforeTheLevel)
        EXPECT_TRUE(contains(slots, id)) << id;
}

// Wherever the game offers a booster it names a price: the level-start dialog sells its slots at the price before a
// level, the booster bar at the price during one, the out-of-moves offer its hourglass at the price after one. A
// price of 0 means not for sale there, and the buy dialog would show "0" and send the player to the bean shop.
TEST(ShippedBoosters, EveryBoosterIsPricedWhereTheGameSellsIt)
{
    const test::WritableFolder folder;
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    ConfigData::getInstance()->initConfig();
    const auto price = [](int id, int ToolConfigData::*phase) {
        const ToolConfigData* row = ConfigData::getInstance()->getToolById(id);
        return row ? row->*phase : 0;
    };
    for (int slot = 0; slot < GameView_LevelInfo::kSlots; ++slot) {
        const int id = GameView_LevelInfo::getToolsId(slot);
        EXPECT_NE(price(id, &ToolConfigData::priceBefore), 0) << "slot " << slot << ", booster " << id;
    }
    for (const int id : BoosterId::kOnTheBar)
        EXPECT_NE(price(id, &ToolConfigData::priceDuring), 0) << "bar booster " << id;
    EXPECT_NE(price(BuyMovesLayer::kExtraMovesTool, &ToolConfigData::priceAfter), 0);
}

// A bar booster that the level-start dialog sells is on the bar of every level from the one that unlocks it: what
// the player buys before a level is there to use in it, not five levels later.
TEST(ShippedBoosters, ABarBoosterSoldBeforeALevelCanBeUsedInIt)
{
    const test::WritableFolder folder;
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    ConfigData::getInstance()->initConfig();
    std::filesystem::create_directories(folder.path() / "game_cfg");
    std::filesystem::copy_file(test::buildFolder() / "res" / "map.db", folder.path() / "game_cfg" / "map.db");
    const std::vector<int> levels = test::shippedLevels(test::buildFolder() / "res" / "map.db");
    ASSERT_FALSE(levels.empty()) << "the build compiles the levels first";

    for (int slot = 0; slot < GameView_LevelInfo::kSlots; ++slot) {
        const ToolConfigData* row = ConfigData::getInstance()->getToolById(GameView_LevelInfo::getToolsId(slot));
        if (!row || !contains(BoosterId::kOnTheBar, row->id))
            continue;
        for (const int level : levels) {
            if (level < row->unlockLevel)
                continue;
            GameModel_Chessboard model;
            ASSERT_TRUE(model.loadMapData(level)) << "level " << level;
            EXPECT_TRUE(contains(model.m_vCanUsingProp, row->id)) << row->name << " is sold but not on level " << level;
        }
    }
}
