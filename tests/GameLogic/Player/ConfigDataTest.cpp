/*
 * Checks how the comma-separated tables become the records that ConfigData hands out, and that the
 * tables shipped with the game hold what the game needs. Most tests write small tables to a
 * writable folder, call initConfig and look the rows up by key. All of them share one ConfigData,
 * so the files must be in place before initConfig is called, and what it loaded stays until the
 * next call. The shipped tables are read by pointing the search paths at the resources for the
 * length of the load. The shop and seed files go through a GameData of their own instead.
 */
#include "GameLogic/Player/ConfigData.h"

#include "GameLogic/Player/GameData.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

namespace test {
namespace {

ConfigData& config()
{
    return *ConfigData::getInstance();
}

// Six columns, with the line break included so that rows can be appended directly. A row has to
// have six fields as well to be kept.
constexpr const char* kBeanHeader = "type,beans,list,sale,flag,extra\n";

// One text for buyBean.txt with the outcome expected of it. Keys are the values of the first
// column that survive, and an empty list means the table stayed empty. The error can be logged
// even though some rows were kept.
struct TableCase
{
    const char* name;
    std::string text;
    std::vector<int> keys;
    bool logged;
};

// In the trailing comma case the first row has seven fields against six in the header, so it is
// dropped and logged while rows 2 and 3 stay. A table needs at least two good rows: a single one
// is refused and leaves nothing. Blank lines between rows do no harm, but one ahead of the header
// spoils the whole table.
TEST(ConfigDataTest, ReadsOnlyRowsThatMatchTheHeader)
{
    const std::string h = kBeanHeader;
    const TableCase cases[] = {
        {"two rows", h + "1,500,5,5,0,0\n2,900,9,8,1,0\n", {1, 2}, false},
        {"one row is too few", h + "1,500,5,5,0,0\n", {}, true},
        {"a trailing comma widens the row", h + "1,500,5,5,0,0,\n2,900,9,8,1,0\n3,1,1,1,1,1\n", {2, 3}, true},
        {"the last row needs its line break", h + "1,500,5,5,0,0\n2,900,9,8,1,0", {}, true},
        {"blank lines between rows", h + "1,500,5,5,0,0\n\n\n2,900,9,8,1,0\n", {1, 2}, false},
        {"a break before the header", "\n" + h + "1,500,5,5,0,0\n2,900,9,8,1,0\n", {}, true},
        {"a header too narrow for the record", "type,beans\n1,5\n2,6\n", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WritableFolder folder;
        folder.write("buyBean.txt", c.text);
        // The capture has to start before initConfig, since the read error is logged during the
        // load.
        LogCapture log;
        config().initConfig();
        std::vector<int> keys;
        for (const auto& [key, row] : config().buyBeans())
            keys.push_back(key);
        EXPECT_EQ(keys, c.keys);
        EXPECT_EQ(log.contains("buyBean.txt read error!"), c.logged);
    }
}

// Key 5 appears twice and the first row, Rake, wins. A number field that is not a plain whole
// number reads as 0, without costing the row its place in the table.
TEST(ConfigDataTest, ReadsNumbersStrictlyAndKeepsTheFirstOfARepeatedKey)
{
    WritableFolder folder;
    folder.write("tool.txt", "id,name,type,b,d,a,n,h,u,note,icon,pic\n"
                             "5,Rake, 1,2.5,-3,0,3,2,4,x,i5,p5\n"
                             "1,Hoe,1,7,0,0,1,0,1,,i1,p1\n"
                             "5,Again,2,9,9,9,9,9,9,,i,p\n");
    folder.write("plant.txt", "id,name,grow,a,b,sun,water\n1,Carrot,600,0,0,8,9\n2,Leek,60,0,0,1,2\n");
    config().initConfig();
    const ToolConfigData* rake = config().getToolById(5);
    ASSERT_NE(rake, nullptr);
    EXPECT_EQ(rake->name, "Rake");
    // The field is " 1" with a leading space, which is enough to make it read as 0 and not 1.
    EXPECT_EQ(rake->toolType, 0);
    // The field is 2.5, which is not cut down to 2 but reads as 0. The minus sign in the next
    // field is accepted.
    EXPECT_EQ(rake->priceBefore, 0);
    EXPECT_EQ(rake->priceDuring, -3);
    EXPECT_EQ(rake->icon, "i5");
    EXPECT_EQ(config().getToolById(2), nullptr);
    const PlantConfigData* carrot = config().getPlantById(1);
    ASSERT_NE(carrot, nullptr);
    EXPECT_EQ(carrot->sunNeed, 8);
    EXPECT_EQ(carrot->waterNeed, 9);

    // The list starts with a leftover null to show that getToolList replaces the contents instead
    // of appending. The tools come back ordered by id, 1 before 5, although the file has 5 first.
    std::vector<const ToolConfigData*> list{nullptr};
    config().getToolList(list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->id, 1);
    EXPECT_EQ(list[1]->id, 5);
    // A missing file leaves its table empty without a word.
    EXPECT_EQ(config().getBossById(1), nullptr);
}

// Each field from its own column: every column holds its own number, so a field read from a neighbour shows.
TEST(ConfigDataTest, EveryFieldComesFromItsOwnColumn)
{
    // The rows with key 9, and the one with 20 invites, are there because a table with a single
    // row is refused. The checks read only the first row of each table.
    WritableFolder folder;
    folder.write("tool.txt", "id,name,type,b,d,a,n,h,u,note,icon,pic\n1,Rake,2,3,4,5,6,7,8,note,icon,pic\n"
                             "9,Hoe,1,1,1,1,1,1,1,,i,p\n");
    folder.write("inviteReward.txt", "invites,beans,diamonds\n11,12,13\n20,1,1\n");
    folder.write("plant.txt", "id,name,grow,a,b,sun,water\n1,Carrot,600,4,5,6,7\n9,Leek,1,1,1,1,1\n");
    folder.write("boss.txt",
                 "id,name,a,b,c,d,normal,easy,e,f,g\n1,Crow,2,3,4,5,6,7,8,9,10\n9,Mole,1,1,1,1,1,1,1,1,1\n");
    folder.write("buyBean.txt", std::string(kBeanHeader) + "1,2,3,4,5,6\n9,1,1,1,1,1\n");
    folder.write("payment.txt", "type,price,diamonds,first,extra\n1,0.99,3,4,5\n9,1,1,1,1\n");
    config().initConfig();

    const ToolConfigData* tool = config().getToolById(1);
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ((std::vector<int>{tool->toolType, tool->priceBefore, tool->priceDuring, tool->priceAfter, tool->amount,
                                tool->recoverHours, tool->unlockLevel}),
              (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ((std::vector<std::string>{tool->name, tool->note, tool->icon, tool->picture}),
              (std::vector<std::string>{"Rake", "note", "icon", "pic"}));
    std::vector<int> reward{0, 0};
    // Going from 10 to 11 invites passes the threshold of 11 and not the one of 20, so only the
    // first row pays: 12 beans and 13 diamonds.
    config().getInviteReward(10, 11, reward);
    EXPECT_EQ(reward, (std::vector<int>{12, 13}));
    const PlantConfigData* plant = config().getPlantById(1);
    ASSERT_NE(plant, nullptr);
    EXPECT_EQ((std::vector<int>{plant->growTime, plant->sunNeed, plant->waterNeed}), (std::vector<int>{600, 6, 7}));
    const BossConfigData* boss = config().getBossById(1);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ((std::vector<int>{boss->normalBeans, boss->easyBeans}), (std::vector<int>{6, 7}));
    const BuyBeanConfig* beans = config().getBuyBeanByType(1);
    ASSERT_NE(beans, nullptr);
    EXPECT_EQ((std::vector<int>{beans->beans, beans->listPrice, beans->salePrice, beans->discountFlag}),
              (std::vector<int>{2, 3, 4, 5}));
    const PaymentConfig* pack = config().getPaymentByType(1);
    ASSERT_NE(pack, nullptr);
    // The price stays text, so its decimals survive; the whole-number reading used for the other
    // fields would not keep them.
    EXPECT_EQ(pack->priceText, "0.99");
    EXPECT_EQ((std::vector<int>{pack->diamonds, pack->firstDiamonds}), (std::vector<int>{3, 4}));
}

// A threshold counts when it lies above the old number of invites and at or below the new one.
// From 2 to 5 that takes in 3 and 5, giving 10 + 20 = 30 beans and 200 + 300 = 500 diamonds. From
// 5 to 5 nothing is passed and nothing is paid.
TEST(ConfigDataTest, SumsTheInvitationRewardsPassedOver)
{
    WritableFolder folder;
    folder.write("inviteReward.txt", "invites,beans,diamonds\n1,1,100\n3,10,200\n5,20,300\n10,40,400\n");
    config().initConfig();
    std::vector<int> reward{0, 0};
    config().getInviteReward(2, 5, reward);
    EXPECT_EQ(reward, (std::vector<int>{30, 500}));
    reward = {0, 0};
    config().getInviteReward(5, 5, reward);
    EXPECT_EQ(reward, (std::vector<int>{0, 0}));
}

// The tables the game ships, read with the game's reader.
TEST(ConfigDataTest, ShippedTablesHoldTheWholeEconomy)
{
    // The search paths are shared by the whole process. They are put back right after the load and
    // before the first check, because a failing ASSERT leaves the test at once and would leave
    // later tests with the wrong paths.
    const std::vector<std::string> oldPaths = engine::files::searchPaths();
    engine::files::setSearchPaths({(sourceFolder() / "resources/game").string() + "/"});
    LogCapture log;
    config().initConfig();
    engine::files::setSearchPaths(oldPaths);
    EXPECT_FALSE(log.contains("read error")) << log.text();

    std::vector<const ToolConfigData*> tools;
    config().getToolList(tools);
    ASSERT_EQ(tools.size(), 11u);
    for (const ToolConfigData* tool : tools) {
        // Tools 2 to 5 are the ones chosen before a level and carry type 2; the other seven carry
        // type 1.
        const bool beforeLevel = tool->id >= 2 && tool->id <= 5;
        EXPECT_EQ(tool->toolType, beforeLevel ? 2 : 1) << tool->id;
        EXPECT_GT(tool->amount, 0) << tool->id;
    }
    EXPECT_NE(config().getToolById(11)->priceAfter, 0);
    for (int id = 1; id <= 8; ++id)
        EXPECT_NE(config().getPlantById(id), nullptr) << id;
    EXPECT_LE(config().getPlantById(1)->sunNeed, 10);
    EXPECT_LE(config().getPlantById(1)->waterNeed, 10);
    for (int type = 1; type <= 5; ++type) {
        EXPECT_NE(config().getBuyBeanByType(type), nullptr) << type;
        EXPECT_NE(config().getPaymentByType(type), nullptr) << type;
    }
    std::vector<int> thresholds;
    for (const auto& [invites, row] : config().inviteRewards())
        thresholds.push_back(invites);
    // Compares the whole list, so an added, missing or changed threshold fails here.
    EXPECT_EQ(thresholds, (std::vector<int>{10, 30, 50}));
    EXPECT_NE(config().getBossById(1), nullptr);
}

TEST(ConfigDataTest, ShippedShopAndSeedTablesRead)
{
    const std::vector<std::string> oldPaths = engine::files::searchPaths();
    engine::files::setSearchPaths({(sourceFolder() / "resources/game").string() + "/"});
    LogCapture log;
    // A separate GameData, not the shared instance, so the loaded shop and seed tables do not
    // reach other tests. The handle keeps it alive while the reference is used.
    const auto held = engine::make<GameData>();
    GameData& data = *held;
    data.loadShopXml("sale_shop.xml");
    data.loadSeedDropXml("seed_drop.xml");
    engine::files::setSearchPaths(oldPaths);
    EXPECT_FALSE(log.contains("errorid")) << log.text();
    const ShopGoodsConfig* first = data.getShopGoodsByLvId(1, 1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->type, "pea");
    // Every plant's fruit can be drawn: beans, whatever the roll, are credited.
    for (int plant = 1; plant <= 8; ++plant) {
        // Made anew for each plant, so the gains of one cannot satisfy the check for the next. The
        // draw is random, so the check asks only that something was gained, not what.
        HarvestDrop drop;
        data.getGainsItem(plant, drop);
        EXPECT_TRUE(drop.pea > 0 || drop.jewel > 0 || drop.item > 0) << plant;
    }
}

} // namespace
} // namespace test
