/*
 * Checks the limits of the wallet and how its changes are told to the screens and the back-end.
 * Additions queue their notification and send an upload, while reductions notify at once. The
 * tests set amounts directly on the user, which neither notifies nor uploads, and then look at the
 * recorder, the queue and the held requests.
 */
#include "tests/GameLogic/Player/PlayerFixture.h"

#include <rapidjson/document.h>

namespace test {
namespace {

class WalletTest : public PlayerFixture
{
protected:
    WalletTest()
    {
        data().loadLocalUserData();
        recorder->watch("notify_money_change");
        recorder->watch("notify_bean_change");
    }
};

TEST_F(WalletTest, AmountsStayBelowTheCeilingAndAboveZero)
{
    // 99999998 is the highest amount an addition may reach: from 99999997 one more is accepted,
    // from 99999998 it is not.
    user().money = 99999998;
    EXPECT_FALSE(data().AddMoney(1, false));
    user().money = 99999997;
    EXPECT_TRUE(data().AddMoney(1, false));
    EXPECT_EQ(user().money, 99999998);

    // A negative amount arrives as a huge one and is refused, not wrapped into a loss.
    user().bean = 100;
    // As an unsigned number -50 is 4294967246, far above the ceiling.
    EXPECT_FALSE(data().AddBean(static_cast<unsigned>(-50), true));
    EXPECT_FALSE(data().ReduceBean(101));
    EXPECT_EQ(user().bean, 100);
    user().sun = 99999995;
    EXPECT_FALSE(data().AddSun(5));
    EXPECT_FALSE(data().ReduceWater(11));
    // Only the one accepted AddMoney() has sent anything; the refused calls upload nothing.
    EXPECT_EQ(actions(), std::vector<std::string>{"updateMoney"});
}

TEST_F(WalletTest, AdditionsAreAnnouncedAtTheNextTickAndUploaded)
{
    ASSERT_TRUE(data().AddBean(50, true));
    EXPECT_EQ(user().bean, 550);
    EXPECT_TRUE(recorder->heard.empty());
    // The queue already holds the new amount while the recorder has heard nothing, as no tick has
    // run.
    EXPECT_EQ(queued("notify_bean_change"), std::vector<std::string>{"550"});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(sent[0].custom);
    rapidjson::Document body;
    body.Parse(sent[0].body.c_str());
    EXPECT_EQ(body["bean"].GetInt(), 550);
    EXPECT_EQ(body["money"].GetInt(), 20);

    answerAll(true, "{}");
    // The upload's success queues the amount a second time.
    EXPECT_EQ(queued("notify_bean_change"), (std::vector<std::string>{"550", "550"}));
    // With false the addition queues nothing, and a failed upload queues nothing either, so the
    // count stays at 2.
    data().AddBean(1, false);
    answerAll(false, "");
    EXPECT_EQ(queued("notify_bean_change").size(), 2u);
}

TEST_F(WalletTest, ReductionsReachTheScreensAtOnce)
{
    user().money = 12;
    // Spending the last diamond is allowed; only an amount above what is there is refused.
    ASSERT_TRUE(data().ReduceMoney(12));
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"notify_money_change 0"});
    ASSERT_TRUE(data().ReduceBean(10));
    EXPECT_EQ(recorder->heard.back(), "notify_bean_change 490");
}

TEST_F(WalletTest, ASeedIsOwnedOnce)
{
    EXPECT_TRUE(data().AddSeed(3));
    EXPECT_FALSE(data().AddSeed(3));
    EXPECT_EQ(data().getSeeds(), std::vector<int>{3});
}

} // namespace
} // namespace test
