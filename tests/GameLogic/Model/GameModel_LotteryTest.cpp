/*
 * Runs the slot machine on a small rules file, a clock set by hand and a seeded generator, so that
 * the outcome of a spin can be worked out in advance. A spin picks the band for the player's
 * level, takes the price unless it is free, draws a class under the influence of the pool and the
 * recent history, pays out and stores its state. The cases steer it by changing drops, pool,
 * history or count directly, then compare the user's beans, diamonds and tools with the sums.
 */
#include "GameLogic/Model/GameModel_Lottery.h"

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/Storage/MGF_Ext_DataStream.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Clock.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace {

using testing::ElementsAre;

constexpr double kNoon = 1767268800; // 2026-01-01 12:00 UTC

// Fork 7 is in the table because 1 + 6 = 7: if the ids of two granted tools were ever added
// together, it would turn up among the user's tools.
constexpr const char* kTools = "id,name,type,priceBefore,priceDuring,priceAfter,amount,recoverHours,unlockLevel,note,"
                               "icon,picture\n"
                               "1,Trowel,1,0,-300,0,1,8,3,x,tool_1,tool_big_1\n"
                               "6,Rake,1,0,-500,0,1,12,5,x,tool_6,tool_big_6\n"
                               "7,Fork,1,0,-500,0,1,12,7,x,tool_7,tool_big_7\n";

/// Three bands and a big reward every five spins, as a designer might write them.
constexpr const char* kRules = R"(<Machine>
  <Slots lv="10" require_count="30" require_name="pea">
    <none id="1" type="0" count="0" drop="500"/>
    <pea id="2" count="40" drop="300"/>
    <pea id="3" count="200" drop="200"/>
  </Slots>
  <Slots lv="30" require_count="50">
    <none id="1" drop="600"/>
    <jewel id="2" count="5" drop="300"/>
    <item id="3" type="1" count="1" drop="100"/>
  </Slots>
  <Slots lv="60" require_count="80">
    <none id="1" count="0" type="0" drop="1000"/>
  </Slots>
  <Reward slot_count="5">
    <pea id="1" count="100" drop="600"/>
    <jewel id="1" count="7" drop="300"/>
    <item id="1" type="6" count="2" drop="101"/>
  </Reward>
</Machine>)";

// User data, tool table, clock and generator are shared by the whole process, so the constructor
// sets them anew for every case.
class LotteryTest : public testing::Test
{
protected:
    LotteryTest()
    {
        engine::clock::setManual(kNoon);
        folder.write("tool.txt", kTools);
        ConfigData::getInstance()->ReadToolConfig();
        data().test_ResetUserData();
        user().bean = 1000;
        user().money = 0;
        user().tools.clear();
        folder.write("slots.xml", kRules);
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(lottery.init_rule());
        // Seeded last, so nothing done during the setup can shift the sequence a case starts from.
        MGF_Helper::rndSeed(1);
    }
    // The manual clock is global and would otherwise stand still for the tests that follow.
    ~LotteryTest() override { engine::clock::useSystemClock(); }

    static GameData& data() { return *GameData::getInstance(); }
    static UserData& user() { return *data().GetUserData(); }
    static int tools(int id)
    {
        // A tool the user does not have and one with a number of 0 both read as 0.
        for (const auto& tool : user().tools)
            if (tool->id == id)
                return tool->num;
        return 0;
    }
    /// Makes every draw of a band land on one class.
    void always(int band, int wanted)
    {
        // The wanted class alone carries weight, and 1001 covers the highest roll the cases make,
        // so the running sum reaches the roll at that class.
        for (GameModel_LotteryItem& item : lottery.levels[static_cast<std::size_t>(band)].items)
            item.drop = item.id == wanted ? 1001 : 0;
    }
    /// A model as the next start makes it.
    GameModel_Lottery restarted() const
    {
        // No rules are read here, so what comes back is the state as last written to disk.
        GameModel_Lottery next;
        next.load();
        return next;
    }

    test::WritableFolder folder;
    GameModel_Lottery lottery;
};

TEST_F(LotteryTest, TheRulesCarryLeftOutAttributesForwardAndALaterRewardReplacesTheItems)
{
    ASSERT_EQ(lottery.levels.size(), 3u);
    const GameModel_LotteryLevelInfo& second = lottery.levels[1];
    // The second band leaves out its currency; the third item of the first band its type.
    EXPECT_EQ(second.require_name, "pea");
    EXPECT_EQ(lottery.levels[0].items[2].type, 0);
    // Values carry across the border between bands: 200 is the count of the first band's last pea.
    EXPECT_EQ(second.items[0].count, 200);
    // A key is the item's name followed by its type and a space; the type 1 comes from the item
    // itself.
    EXPECT_EQ(second.items[2].key, "item1 ");
    // The last band's only item follows a booster of type 1 but names its own.
    EXPECT_EQ(lottery.levels[2].items[0].type, 0);
    EXPECT_EQ(lottery.reward.slot_count, 5u);
    ASSERT_EQ(lottery.reward.items.size(), 3u);
    EXPECT_EQ(lottery.reward.items[0].type, 0) << "the pea follows a band's item of type 0";
    EXPECT_EQ(lottery.reward.items[1].type, 0);

    folder.write("slots.xml", R"(<r><Reward slot_count="4"><pea id="1" drop="9" count="1"/></Reward>
                                     <Unknown/><Reward><jewel type="3" id="1"/><item/><pea drop="many" count="12k"/></Reward></r>)");
    GameModel_Lottery again;
    ASSERT_TRUE(again.init_rule());
    // The second Reward replaces the items of the first, but as it gives no slot_count the 4
    // stays.
    EXPECT_EQ(again.reward.slot_count, 4u);
    ASSERT_EQ(again.reward.items.size(), 3u);
    EXPECT_EQ(again.reward.items[1].type, 3);
    EXPECT_EQ(again.reward.items[1].key, "item3 ");
    // The empty item takes its type 3 from the jewel before it, and its drop of 9 reaches it from
    // the first Reward, whose items are themselves gone.
    EXPECT_EQ(again.reward.items[1].drop, 9);
    // A value that is there but no number reads as 0, not as the item before; a number's tail is ignored.
    EXPECT_EQ(again.reward.items[2].drop, 0);
    EXPECT_EQ(again.reward.items[2].count, 12);
}

TEST_F(LotteryTest, RulesThatAreMissingOrBrokenAreReportedAndReadNothing)
{
    // Has to exist before init_rule runs, so that the messages are caught.
    const test::LogCapture log;
    std::filesystem::remove(folder.path() / "slots.xml");
    GameModel_Lottery missing;
    EXPECT_FALSE(missing.init_rule());
    EXPECT_TRUE(log.contains(" file [slots.xml] is null"));
    // The pea element is never closed, so the document is not well-formed XML.
    folder.write("slots.xml", "<Slots lv=\"1\"><pea></Slots>");
    GameModel_Lottery broken;
    EXPECT_FALSE(broken.init_rule());
    EXPECT_TRUE(log.contains("parse file [slots.xml] error"));
    EXPECT_TRUE(broken.levels.empty());
}

TEST_F(LotteryTest, EachLevelGetsTheBandWithTheGreatestLvBelowIt)
{
    struct Case
    {
        int level;
        int band; // -1: none
    };
    // A band's lv is an exclusive bound: level 10 gets no band and level 11 gets the first. The
    // level -1 becomes 4294967295 as an unsigned number and so lands in the last band.
    for (const Case c :
         {Case{1, -1}, Case{10, -1}, Case{11, 0}, Case{30, 0}, Case{31, 1}, Case{60, 1}, Case{61, 2}, Case{-1, 2}}) {
        const GameModel_LotteryLevelInfo* band = lottery.getRuleInfoByLevel(static_cast<std::uint32_t>(c.level));
        const GameModel_LotteryLevelInfo* expected = c.band < 0 ? nullptr : &lottery.levels[std::size_t(c.band)];
        EXPECT_EQ(band, expected) << "level " << c.level;
    }
    // Out of order, the walk stops at the first band not below the level.
    std::swap(lottery.levels[0], lottery.levels[2]);
    // The bands now run 60, 30, 10. The first is not below 40, so the walk ends there and never
    // reaches the 30 that would fit.
    EXPECT_EQ(lottery.getRuleInfoByLevel(40), nullptr);
}

TEST_F(LotteryTest, TheStateSurvivesARestartAndAShortFileReadsZeros)
{
    lottery.lotteryCount = 3;
    // Needs more than 32 bits, so a time cut to four bytes would not come back whole.
    lottery.lastSpinTime = 0x1122334455LL;
    lottery.pool = -250;
    lottery.history = {1, 2, 1, 3, 1};
    lottery.store();
    const GameModel_Lottery next = restarted();
    EXPECT_EQ(next.lotteryCount, 3u);
    EXPECT_EQ(next.lastSpinTime, 0x1122334455LL);
    EXPECT_EQ(next.pool, -250);
    EXPECT_THAT(next.history, ElementsAre(1, 2, 1, 3, 1));

    // The file is the stream of the four fields, masked, with no header.
    MGF_Ext_DataStream stream;
    ASSERT_TRUE(stream.load(MGF_IO::file_get_writePath("slot.db"), true));
    // Count 4, time 8, pool 4, history length 2 and one byte for each of the five entries make 23.
    EXPECT_EQ(stream.getLength(), 4 + 8 + 4 + 2 + 5);
    MGF_Ext_DataStream cut;
    // Four bytes fill the count and leave nothing for the fields behind it, which then read as 0
    // or empty.
    cut.write_int32(9);
    cut.save(MGF_IO::file_get_writePath("slot.db"), true);
    const GameModel_Lottery shortened = restarted();
    EXPECT_EQ(shortened.lotteryCount, 9u);
    EXPECT_EQ(shortened.lastSpinTime, 0);
    EXPECT_TRUE(shortened.history.empty());
}

TEST_F(LotteryTest, TheFirstSpinOfEachDayIsFree)
{
    EXPECT_TRUE(lottery.canFreeSpin());
    always(0, 1);
    lottery.spinByLevel(20, true);
    EXPECT_FALSE(lottery.canFreeSpin());
    engine::clock::setManual(kNoon + 11 * 3600 + 59 * 60); // 23:59
    lottery.spinByLevel(20, false);
    engine::clock::setManual(kNoon + 12 * 3600 + 60); // 00:01 the next day
    // Two minutes after the last spin the date has changed, so the calendar day decides and not a
    // span of 24 hours.
    EXPECT_TRUE(lottery.canFreeSpin());
    engine::clock::setManual(kNoon + 11 * 3600 + 59 * 60 + 25 * 3600);
    // 25 hours after 23:59 is 00:59 two dates later, so a skipped day does not cost the free spin.
    EXPECT_TRUE(lottery.canFreeSpin());
}

TEST_F(LotteryTest, APaidSpinTakesThePriceAndARefusedOneChangesNothing)
{
    always(0, 2);
    const GameModel_LotterySpinInfo* spin = lottery.spinByLevel(20, false);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->failed, 0);
    EXPECT_EQ(spin->index, 1);
    // The band asks 30 and class 2 pays 40, which leaves 1010.
    EXPECT_EQ(user().bean, 1000 - 30 + 40);
    EXPECT_EQ(lottery.pool, 30 - 40) << "a win of 40 on a spin of 30 lowers the pool by 10";
    EXPECT_EQ(restarted().pool, -10) << "every spin is stored at once";

    user().bean = 29;
    spin = lottery.spinByLevel(20, false);
    // One bean short of the price. A refusal is an answer with failed set, while a level without a
    // band gets a null pointer, so callers have to tell the two apart.
    EXPECT_EQ(spin->failed, 1);
    EXPECT_EQ(spin->index, -1);
    EXPECT_EQ(user().bean, 29);
    EXPECT_EQ(lottery.lotteryCount, 1u);
    EXPECT_THAT(lottery.history, ElementsAre(2));
    EXPECT_EQ(lottery.spinByLevel(5, true), nullptr) << "no band serves level 5";
}

TEST_F(LotteryTest, APoolReadAtTheTopOfItsRangeStaysThere)
{
    // A miss on a paid spin raises the pool by the price; slot.db may hold a pool at the very top.
    always(0, 1);
    // The price of 30 would carry a plain sum 20 past the largest value and wrap it round; the
    // pool has to stop at the limit.
    lottery.pool = std::numeric_limits<std::int32_t>::max() - 10;
    ASSERT_NE(lottery.spinByLevel(20, false), nullptr);
    EXPECT_EQ(lottery.pool, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(restarted().pool, std::numeric_limits<std::int32_t>::max());
}

TEST_F(LotteryTest, TheBeanPoolSteersTheClassDrawn)
{
    // Deep in the player's favour the lowest class comes without a draw.
    lottery.pool = -5000;
    always(0, 3);
    MGF_Helper::rndSeed(42);
    lottery.spinByLevel(20, true);
    // All the weight is on class 3, so a class of 1 can come from the pool alone.
    EXPECT_EQ(lottery.lastSpin.result.id, 1);
    // The big reward was not due, so the class draw is the only one the spin could have made.
    const std::uint32_t next = MGF_Helper::rndInt();
    MGF_Helper::rndSeed(42);
    EXPECT_EQ(next, MGF_Helper::rndInt()) << "the shared generator was not moved";
    // A little less deep, the top class is out of reach.
    lottery.pool = -3000;
    lottery.spinByLevel(20, true);
    EXPECT_EQ(lottery.lastSpin.result.id, 1);
    // At -3000 class 3 is still barred and one bean higher it can be drawn again, so the limit
    // itself belongs to the barred side.
    lottery.pool = -2999;
    lottery.history.clear();
    lottery.spinByLevel(20, true);
    EXPECT_EQ(lottery.lastSpin.result.id, 3);
}

TEST_F(LotteryTest, AfterFourMissesTheMissesShareIsHandedToTheWins)
{
    // Band drops 500, 300, 200: the weights become 0, 600, 400.
    std::vector<int> classes;
    for (int seed = 1; seed <= 40; ++seed) {
        lottery.history = {1, 1, 1, 1};
        lottery.pool = 0;
        MGF_Helper::rndSeed(seed);
        // Rolls once to learn the number, then the seed is set again so that the spin draws the
        // same one.
        const int r = MGF_Helper::rndInt(1, 1001);
        MGF_Helper::rndSeed(seed);
        lottery.spinByLevel(20, true);
        // The misses' 500 is shared out in the ratio 300 to 200, which adds 300 and 200. The
        // running sums are 0, 600 and 1000, so a roll of 1001 passes them all and falls back to
        // class 1.
        const int expected = r <= 600 ? 2 : (r <= 1000 ? 3 : 1);
        EXPECT_EQ(lottery.lastSpin.result.id, expected) << "r " << r;
        EXPECT_EQ(lottery.history.back(), expected);
        // The new class pushes out the oldest entry, as the history keeps four.
        EXPECT_EQ(lottery.history.size(), 4u);
    }
    // The result is the sum of the weights up to and including the index, as a whole number:
    // 1000.5 gives 1000. An index outside the list gives 0.
    EXPECT_EQ(GameModel_Lottery::getmillPercent({0, 600.5f, 400}, 2), 1000);
    EXPECT_EQ(GameModel_Lottery::getmillPercent({1, 2}, -1), 0);
    EXPECT_EQ(GameModel_Lottery::getmillPercent({1, 2}, 2), 0);
}

TEST_F(LotteryTest, ShortOrWeightlessBandsNeitherReadPastTheirEndNorDivideByZero)
{
    // One item is left while the history calls for the misses' share to be handed on, so the spin
    // must not reach for a second or third item.
    lottery.levels[0].items = {lottery.levels[0].items[1]};
    lottery.history = {1, 1, 1, 1};
    lottery.spinByLevel(20, true);
    EXPECT_EQ(lottery.lastSpin.failed, 0);
    lottery.levels[0].items = {GameModel_LotteryItem{1, 0, 0, 0, "none", "none0 "},
                               GameModel_LotteryItem{2, 0, 0, 10, "pea", "pea0 "},
                               GameModel_LotteryItem{3, 0, 0, 20, "pea", "pea0 "}};
    lottery.history = {1, 1, 1, 1};
    lottery.spinByLevel(20, true);
    // The wins' drops add up to 0, so there is no ratio by which to share anything; the draw falls
    // back to class 1.
    EXPECT_EQ(lottery.lastSpin.result.id, 1);
}

TEST_F(LotteryTest, ADrawWithoutItsClassInTheBandWinsNothingRatherThanTheLastResult)
{
    always(0, 3);
    lottery.spinByLevel(20, true);
    // Class 3 of the first band pays 200 on top of 1000. This win stays behind as the last result,
    // which the next spin must not pay again.
    EXPECT_EQ(user().bean, 1200);
    // A band without a class-1 item, and a draw that falls through to class 1.
    lottery.levels[0].items.erase(lottery.levels[0].items.begin());
    for (GameModel_LotteryItem& item : lottery.levels[0].items)
        item.drop = 0;
    lottery.lastSpinTime = 0;
    const GameModel_LotterySpinInfo* spin = lottery.spinByLevel(20, true);
    EXPECT_EQ(spin->failed, 0);
    // Nothing in the band matches the class drawn, so there is no index and no prize, yet the spin
    // does not count as failed and the history still notes class 1.
    EXPECT_EQ(spin->index, -1);
    EXPECT_EQ(spin->result.id, 0);
    EXPECT_EQ(user().bean, 1200);
    EXPECT_EQ(lottery.history.back(), 1);
}

TEST_F(LotteryTest, TheBigRewardFallsOnEveryFifthSpinAndPaysOnTopOfTheResult)
{
    always(1, 2); // 5 diamonds a spin
    std::vector<std::uint32_t> counts;
    std::vector<int> bigWins;
    // Eleven spins cover two full rounds of five and the start of a third.
    for (int spin = 1; spin <= 11; ++spin) {
        lottery.spinByLevel(40, true);
        counts.push_back(lottery.lotteryCount);
        bigWins.push_back(lottery.lastSpin.bigReward.id);
    }
    // The count stays at 5 after the big reward and goes back to 1 with the next spin, so 0 is
    // never seen here.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1));
    EXPECT_THAT(bigWins, ElementsAre(0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0));
    std::vector<int> reward;
    lottery.getLotteryReward(reward);
    EXPECT_THAT(reward, ElementsAre(1, 5));

    // The draw against the reward's drops: 600, then 300, then 101.
    lottery.lotteryCount = 4;
    lottery.pool = 0;
    user().bean = 0;
    user().money = 0;
    MGF_Helper::rndSeed(3);
    // The comma operator makes both rolls in order and keeps the second: the first one goes to the
    // band's draw, the second to the big reward's.
    const int r = (MGF_Helper::rndInt(0, 1001), MGF_Helper::rndInt(0, 1001));
    MGF_Helper::rndSeed(3);
    lottery.spinByLevel(40, true);
    const int beans = r <= 600 ? 100 : 0, diamonds = 5 + (r > 600 && r <= 900 ? 7 : 0);
    EXPECT_EQ(user().bean, beans) << "r " << r;
    EXPECT_EQ(user().money, diamonds);
    EXPECT_EQ(tools(6), r > 900 ? 2 : 0);
    // Beans alone count against the pool; the 5 diamonds from the band leave it as it is.
    EXPECT_EQ(lottery.pool, 0 - beans) << "a free spin lowers the pool by what it wins";
}

TEST_F(LotteryTest, TwoBoostersInOneSpinAreEachGranted)
{
    always(1, 3); // one trowel
    // The type names the tool: the band grants one of tool 1 and the reward two of tool 6 in the
    // same spin.
    lottery.reward.items = {GameModel_LotteryItem{1, 6, 1001, 2, "item", "item6 "}};
    lottery.lotteryCount = 4;
    lottery.spinByLevel(40, true);
    EXPECT_EQ(tools(1), 1);
    EXPECT_EQ(tools(6), 2);
    EXPECT_EQ(tools(7), 0) << "the ids are not added";
}

TEST_F(LotteryTest, WithoutABigRewardTheCountOnlyGrows)
{
    lottery.reward = {};
    always(0, 1);
    for (int spin = 0; spin < 3; ++spin)
        lottery.spinByLevel(20, true);
    EXPECT_EQ(lottery.lotteryCount, 3u);
    EXPECT_EQ(lottery.lastSpin.bigReward.id, 0);
    lottery.resetLotteryCount();
    // The reset is written to disk at once, so a model that starts now already reads 0.
    EXPECT_EQ(restarted().lotteryCount, 0u);
}

} // namespace
