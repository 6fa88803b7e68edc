/*
 * Checks how boosters are bought, used, recovered and unlocked, with the three boosters of the
 * fixture's table. The tests set wallet and levels directly, act through GameData and compare
 * counts, recover times and the notification for the play screen. Its payload reads id, count,
 * percent of the wait left and seconds left, joined by underscores. The clock moves only when a
 * test advances it, so the times are exact.
 */
#include "tests/GameLogic/Player/PlayerFixture.h"

namespace test {
namespace {

// The fixture's boosters: 1 is used in a level and recovers in two hours, 2 is picked before a level and also has
// two hours, 3 costs 10 diamonds before a level and 200 beans after one, three at a time.
class ToolsTest : public PlayerFixture
{
protected:
    // The recorder starts to listen after the load, so what loading announces is not in its list.
    ToolsTest()
    {
        data().loadLocalUserData();
        recorder->watch("notify_chessboard_prop_status_change");
    }

    // The level reached is the number of entries in the list, so it is built anew with ids 1 to
    // level; calling it again replaces the old levels.
    void reachLevel(int level)
    {
        user().checkPoints.clear();
        for (int id = 1; id <= level; ++id) {
            user().checkPoints.push_back(std::make_shared<CheckPoint>());
            user().checkPoints.back()->id = id;
        }
    }
};

TEST_F(ToolsTest, BuyingPaysThePriceOfThePhase)
{
    user().money = 25;
    // One purchase costs 10 diamonds and brings three pieces: 25 - 10 = 15.
    ASSERT_TRUE(data().buyTool(3, ToolPhase::BeforeLevel));
    EXPECT_EQ(user().money, 15);
    EXPECT_EQ(data().getToolFromUserData(3)->num, 3);
    // Without a wait the percent is -1 and the seconds are the recover time 0 minus the clock,
    // hence the large negative number.
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"notify_chessboard_prop_status_change 3_3_-1_-1800000000"});

    user().bean = 150;
    // The three refusals differ: 200 beans are more than 150, a price of 0 means not sold at that
    // moment, and 99 is not in the table. None of them may change the wallet or the count.
    EXPECT_FALSE(data().buyTool(3, ToolPhase::AfterLevel));
    EXPECT_FALSE(data().buyTool(3, ToolPhase::DuringLevel));
    EXPECT_FALSE(data().buyTool(99, ToolPhase::BeforeLevel));
    EXPECT_EQ(user().bean, 150);
    EXPECT_EQ(data().getToolFromUserData(3)->num, 3);
}

TEST_F(ToolsTest, PurchasesAreReportedToTheAnalytics)
{
    reported.clear();
    user().money = 25;
    data().buyTool(3, ToolPhase::BeforeLevel);
    // This close to the ceiling AddSun(5) is refused, as WalletTest shows, yet the event is
    // expected with the amount asked for.
    user().sun = 99999995;
    data().AddSun(5);
    EXPECT_EQ(reported, (std::vector<std::string>{"use 钻石 战斗前购买3号道具 10", "purchase 战斗前购买3号道具 3 10",
                                                  "create 3号道具 钻石购买 3", "event 产出阳光 5"}));
}

TEST_F(ToolsTest, CountsStopAtNinetyNine)
{
    data().AddTool(3, 95);
    // 95 + 10 would be 105; the count is cut to 99 instead of the addition being refused.
    data().AddTool(3, 10);
    EXPECT_EQ(data().getToolFromUserData(3)->num, 99);
    EXPECT_FALSE(data().AddTool(99, 1));
}

// At level 40 using the last piece starts a wait of two hours, and at level 70 it does not. The
// piece comes back when the list is asked for after the wait is over.
TEST_F(ToolsTest, TheLastBoosterRecoversOnlyForThoseEntitled)
{
    reachLevel(40);
    data().AddTool(1, 1);
    ASSERT_TRUE(data().useTool(1));
    EXPECT_EQ(data().getToolFromUserData(1)->recoverTime, kNow + 7200);
    EXPECT_EQ(recorder->heard.back(), "notify_chessboard_prop_status_change 1_0_100_7200");
    EXPECT_FALSE(data().useTool(1));

    // Half an hour in, the button can show what is left of the wait.
    engine::clock::advance(1800);
    std::string state;
    EXPECT_FALSE(data().canUseTool(1, state));
    // 5400 of 7200 seconds are left, which is 75 percent.
    EXPECT_EQ(state, "1_0_75_5400");

    engine::clock::advance(3 * 3600);
    std::vector<int> list;
    // The list holds pairs of id and count: one of booster 1, none of 2 and 3.
    data().getUseToolList(list);
    EXPECT_EQ(data().getToolFromUserData(1)->num, 1);
    EXPECT_EQ(list, (std::vector<int>{1, 1, 2, 0, 3, 0}));

    reachLevel(70);
    ASSERT_TRUE(data().useTool(1));
    EXPECT_EQ(data().getToolFromUserData(1)->recoverTime, 0);
    // The 44 characters end right before the seconds, which depend on how far the test has moved
    // the clock.
    EXPECT_EQ(recorder->heard.back().substr(0, 44), "notify_chessboard_prop_status_change 1_0_-1_");
}

// Booster 2 gets a recover time as well, but its count stays 0 once that time has passed.
TEST_F(ToolsTest, BoostersPickedBeforeALevelNeverComeBackByThemselves)
{
    reachLevel(10);
    data().AddTool(2, 1);
    ASSERT_TRUE(data().useTool(2));
    EXPECT_EQ(data().getToolFromUserData(2)->recoverTime, kNow + 7200);
    engine::clock::advance(3 * 3600);
    std::vector<int> list;
    data().getUseToolList(list);
    EXPECT_EQ(data().getToolFromUserData(2)->num, 0);
}

TEST_F(ToolsTest, ABoosterOpensWithTheLevelsReached)
{
    // The table opens booster 2 at level 6, so 5 is the last level without it.
    reachLevel(5);
    EXPECT_FALSE(data().isToolUnlock(2));
    reachLevel(6);
    EXPECT_TRUE(data().isToolUnlock(2));
    EXPECT_FALSE(data().isToolUnlock(99));
}

} // namespace
} // namespace test
