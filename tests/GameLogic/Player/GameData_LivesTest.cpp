/*
 * Checks how lives are spent, come back with time and are bought, with five as the full number. A
 * test moves engine::clock by hand and then runs the scheduler once, because a life returns only
 * when its time has come and an update notices it. Results are read from the player's data, the
 * notifications and the uploads.
 */
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "tests/GameLogic/Player/PlayerFixture.h"

namespace test {
namespace {

class LivesTest : public PlayerFixture
{
protected:
    LivesTest()
    {
        data().loadLocalUserData();
        recorder->watch("notify_life_change");
    }

    // The one second passed here does not decide what is due: after 901 seconds on the clock, a
    // single tick adds a life.
    void tick() { engine::Director::instance().getScheduler().update(1.0f); }
};

TEST_F(LivesTest, SpendingALifeStartsItsReturn)
{
    ASSERT_TRUE(data().useLife());
    EXPECT_EQ(user().lives, 4);
    EXPECT_EQ(user().lifeRecoverTime, kNow + 900);
    EXPECT_TRUE(data().isLifeTimerRunning());
    EXPECT_EQ(recorder->heard, std::vector<std::string>{"notify_life_change 4"});

    // A life already on its way keeps its time.
    engine::clock::advance(600);
    ASSERT_TRUE(data().useLife());
    EXPECT_EQ(user().lifeRecoverTime, kNow + 900);

    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().lives, 3);
}

TEST_F(LivesTest, NoLifeToSpendChangesNothing)
{
    user().lives = 0;
    EXPECT_FALSE(data().useLife());
    EXPECT_EQ(user().lives, 0);
    EXPECT_TRUE(recorder->heard.empty());
    EXPECT_FALSE(data().isCanAddLife(6));
    user().lives = 4;
    // Four plus two would pass the full five, so the gift is refused whole, not cut down to one.
    EXPECT_FALSE(data().isCanAddLife(2));
    EXPECT_FALSE(data().AddLife(2));
}

TEST_F(LivesTest, TheTimerAddsEveryLifeThatIsDue)
{
    data().useLife();
    data().useLife();
    data().useLife();
    engine::clock::advance(901);
    tick();
    EXPECT_EQ(user().lives, 3);
    // The next life counts from the previous due time, kNow + 900, not from the tick at kNow +
    // 901, so late ticks do not add up to a delay.
    EXPECT_EQ(user().lifeRecoverTime, kNow + 1800);
    EXPECT_EQ(queued("notify_life_change"), std::vector<std::string>{"3"});

    // Forty minutes away: the lives due meanwhile come at the first tick, and the timer stops when full.
    engine::clock::advance(2400);
    tick();
    EXPECT_EQ(user().lives, 5);
    EXPECT_EQ(user().lifeRecoverTime, 0);
    EXPECT_FALSE(data().isLifeTimerRunning());
}

TEST_F(LivesTest, CountsTheTimeUntilTheLivesAreFull)
{
    EXPECT_EQ(data().getFullLifeTime(), 0);
    user().lives = 4;
    user().lifeRecoverTime = kNow + 120;
    EXPECT_EQ(data().getFullLifeTime(), 120);
    user().lives = 3;
    // Two lives are missing: 120 seconds for the first plus 900 for the second.
    EXPECT_EQ(data().getFullLifeTime(), 1020);
}

TEST_F(LivesTest, BuyingRefillsForTwelveDiamonds)
{
    std::vector<bool> outcomes;
    const auto done = [&](bool ok) { outcomes.push_back(ok); };
    data().buyLife(done);
    user().lives = 1;
    user().money = 11;
    data().buyLife(done);
    user().money = 12;
    data().buyLife(done);
    // The first call fails on full lives, the second on 11 diamonds, one short.
    EXPECT_EQ(outcomes, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(user().money, 0);
    EXPECT_EQ(user().lives, 5);
    EXPECT_EQ(user().lifeRecoverTime, 0);
    EXPECT_EQ(actions(), std::vector<std::string>{"updateMoney"});
}

} // namespace
} // namespace test
