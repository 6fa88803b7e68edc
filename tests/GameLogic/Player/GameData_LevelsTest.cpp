/*
 * Plays through a small map to check how levels are passed, rewarded, uploaded and merged with the
 * back-end's copy, and how road blocks open. The map lives in the shared ScenePointList, which the
 * fixture fills before each test and clears afterwards. win passes a level through
 * cleanCheckPoint, which opens the next point; BlocksTest uses it to start each of its tests in
 * front of the road block.
 */
#include "GameLogic/Player/ScenePointList.h"
#include "tests/GameLogic/Player/PlayerFixture.h"
#include "tests/support/LogCapture.h"

#include <rapidjson/document.h>

namespace test {
namespace {

// Eight map points: levels, with a road block of 30 minutes at 4 that holds a box of 7 diamonds, and level 5 that
// always drops sun and a seed.
class LevelsTest : public PlayerFixture
{
protected:
    LevelsTest()
    {
        std::vector<ScenePoint> points;
        for (int id = 1; id <= 8; ++id)
            points.push_back({.id = id});
        // points counts from 0, so points[3] is the road block with id 4, and points[2], given its
        // drops below, is level 3.
        points[3].type = -1;
        points[3].blockMinutes = 30;
        points[3].boxKind = "jewel";
        points[3].boxCount = 7;
        // Three sun at least and at most, with a chance of 101 that no draw can miss. The same
        // chance in the second place of seedChances makes the dropped seed number 2, while the 0
        // before it rules out seed 1.
        points[2].sun = {3, 3, 101};
        points[2].seedChances = {0, 101};
        ScenePointList::instance().assign(points);
        data().loadLocalUserData();
        recorder->watch("notify_get_overwrite_checkpoint");
    }
    // The list outlives the fixture, so its points would otherwise still be there for the next
    // test.
    ~LevelsTest() override { ScenePointList::instance().clear(); }

    /// The passed levels of the last upload.
    std::vector<std::string> uploaded() const
    {
        std::vector<std::string> levels;
        for (const auto& request : sent) {
            if (request.action != "updateCheckpointData")
                continue;
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            // Starting afresh for each upload leaves only the last one's entries, each in the form
            // id|score|stars. The result is empty when no levels were uploaded.
            levels.clear();
            for (const auto& entry : body["checkpointList"].GetArray())
                levels.emplace_back(entry.GetString());
        }
        return levels;
    }

    rapidjson::Document list(const char* json)
    {
        rapidjson::Document document;
        document.Parse(json);
        return document;
    }

    // ASSERT_TRUE needs a function that returns void, so constructors can use it only through a
    // helper like this. A failure leaves just the helper, and the calling test runs on.
    void win(int id, int score, int stars)
    {
        Reward reward;
        ASSERT_TRUE(data().cleanCheckPoint(id, score, stars, reward));
    }
};

TEST_F(LevelsTest, AFirstClearPaysItsStarsAndOpensTheNextPoint)
{
    win(1, 900, 2);
    win(2, 800, 1);
    Reward reward;
    ASSERT_TRUE(data().cleanCheckPoint(3, 1500, 2, reward));
    EXPECT_EQ(reward.bean, 100);
    EXPECT_EQ(reward.sun, 3);
    EXPECT_EQ(reward.seed, 2);
    // A newly won star pays 50 beans: two stars on level 1, one on level 2 and two on level 3.
    EXPECT_EQ(user().bean, 500 + 100 + 50 + 100);
    EXPECT_EQ(user().sun, 13);

    // The road block reached starts its wait and pays its box at once.
    ASSERT_EQ(data().getCurrentCheckpointId(), 4);
    const CheckPoint& block = *user().checkPoints.back();
    EXPECT_EQ(block.type, CheckPoint::kRoadBlock);
    ASSERT_NE(block.block, nullptr);
    // The wait is 30 minutes, or 1800 seconds, counted from the moment the block is reached.
    EXPECT_EQ(block.block->unlockTime, kNow + 1800);
    // The starting 20 diamonds plus the 7 from the block's box.
    EXPECT_EQ(user().money, 27);
    EXPECT_TRUE(data().mapMoveToNext);
    // Only passed levels are uploaded, so the road block just reached is missing here.
    EXPECT_EQ(uploaded(), (std::vector<std::string>{"1|900|2", "2|800|1", "3|1500|2"}));
    Reward none;
    // Neither a road block nor an id outside the map can be cleared like a level.
    EXPECT_FALSE(data().cleanCheckPoint(4, 1, 1, none));
    EXPECT_FALSE(data().cleanCheckPoint(99, 1, 1, none));
}

TEST_F(LevelsTest, AReplayKeepsTheBestAndPaysOnlyNewStars)
{
    win(1, 900, 1);
    Reward reward;
    data().cleanCheckPoint(1, 100, 1, reward);
    EXPECT_EQ(reward.bean, 0);
    data().cleanCheckPoint(1, 1200, 3, reward);
    // Going from one star to three pays for the two new ones only, 2 * 50.
    EXPECT_EQ(reward.bean, 100);
    EXPECT_EQ(user().checkPoints[0]->score, 1200);
    EXPECT_EQ(user().checkPoints[0]->star, 3);
}

TEST_F(LevelsTest, TheLastLevelOfTheMapNeverLosesItsBest)
{
    ScenePointList::instance().assign({{.id = 1}, {.id = 2}, {.id = 3}});
    for (int id = 1; id <= 3; ++id)
        win(id, 1000, 3);
    // No point follows level 3 on this map, so it stays the current level even after it is passed.
    // The replay below therefore hits the current level and must still be treated as a replay.
    ASSERT_EQ(data().getCurrentCheckpointId(), 3);
    const int beans = user().bean;
    Reward reward;
    ASSERT_TRUE(data().cleanCheckPoint(3, 10, 1, reward));
    EXPECT_EQ(reward.bean, 0);
    EXPECT_EQ(user().bean, beans);
    EXPECT_EQ(user().checkPoints.back()->score, 1000);
    EXPECT_EQ(user().checkPoints.back()->star, 3);
}

TEST_F(LevelsTest, TheBackEndAheadReplacesTheLocalList)
{
    win(1, 900, 3);
    // As long as the local list: only better scores are taken.
    data().mergeCheckpointData(list(R"(["1|50|1"])"));
    EXPECT_EQ(user().checkPoints[0]->score, 900);
    // Score and stars are merged separately: the better score of 950 is taken, while the local 3
    // stars beat the 2 offered.
    data().mergeCheckpointData(list(R"(["1|950|2"])"));
    EXPECT_EQ(user().checkPoints[0]->score, 950);
    EXPECT_EQ(user().checkPoints[0]->star, 3);

    data().mergeCheckpointData(list(R"(["1|100|1","2|200|2","77|1|1",5])"));
    ASSERT_EQ(user().checkPoints.size(), 3u);
    // The longer list replaces the local one outright, even where the local score of 950 was
    // better.
    EXPECT_EQ(user().checkPoints[0]->score, 100);
    EXPECT_EQ(user().checkPoints[2]->id, 5);
    EXPECT_FALSE(user().checkPoints[2]->pass);
    for (const auto& level : user().checkPoints)
        EXPECT_NE(level, nullptr);
    // Each merge notifies once, including the first, which changed nothing.
    EXPECT_EQ(recorder->heard.size(), 3u);
}

TEST_F(LevelsTest, OverwritingStartsTheGuidesAgain)
{
    win(1, 900, 3);
    data().mapScrollY = 300;
    // An empty list is not ignored: it puts the player back to an open level 1, with the map
    // scrolled to its start and no guide marked as seen.
    data().overwriteCheckpointData(list("[]"));
    ASSERT_EQ(user().checkPoints.size(), 1u);
    EXPECT_EQ(user().checkPoints[0]->id, 1);
    EXPECT_FALSE(user().checkPoints[0]->pass);
    EXPECT_EQ(data().mapScrollY, 0);
    EXPECT_TRUE(data().getGuideIndex().empty());
}

// Both login replies take over the back-end's copy of the levels by their status. The platform's also takes the
// balances and uploads after its merge or overwrite even without a list; a platform reply that cannot be taken in
// whole changes nothing.
TEST_F(LevelsTest, LoginRepliesTakeOverTheBackEndsCopyByTheirStatus)
{
    // The rows run in order on one player. Levels, balances and the message count are set again
    // before each row, but the user name carries over, which is why rows without a name expect the
    // one taken last.
    const struct
    {
        bool platform;
        bool ok;
        const char* reply;
        const char* log;
        const char* name;
        int money;
        int bean;
        // The actions sent, in order. In the row with status 5 the levels go out before the money.
        std::vector<std::string> sent;
        // Counts the open level as well: two passed levels and the one after them make 3.
        std::size_t levels;
        // Rows start from 9, so 9 means the reply left the count alone, while 0 means it was
        // accepted without carrying a messageNum.
        int messages;
    } cases[] = {
        {false, false, "", "-----使用FB登陆服务器失败", "", 40, 700, {}, 3, 9},
        // A body that is no object reads as one without members.
        {false, true, "not json", "-----FB登陆服务器成功:not json", "", 40, 700, {}, 3, 0},
        {false,
         true,
         R"({"FBStatus":2,"NeedUpdate":0,"messageNum":4})",
         "-----FB登陆服务器成功",
         "",
         40,
         700,
         {"updateCheckpointData"},
         3,
         4},
        {false,
         true,
         R"({"FBStatus":3,"NeedUpdate":0,"userData":{"userName":"fb3","checkpoint":["1|1|1","2|1|1","3|1|1"]}})",
         "-----FB登陆服务器成功",
         "fb3",
         40,
         700,
         {"updateCheckpointData"},
         4,
         0},
        {false,
         true,
         R"({"FBStatus":4,"NeedUpdate":0,"userData":{"userName":"fb4"}})",
         "-----FB登陆服务器成功",
         "fb4",
         40,
         700,
         {},
         3,
         0},
        {true, false, "", "-----使用平台ID登陆服务器失败", "fb4", 40, 700, {}, 3, 9},
        {true,
         true,
         R"({"FBStatus":2,"NeedUpdate":0})",
         "-----FB登陆服务器成功",
         "fb4",
         40,
         700,
         {"updateCheckpointData"},
         3,
         0},
        // The reset of status 5 comes after the balances are taken.
        {true,
         true,
         R"({"FBStatus":5,"NeedUpdate":0,"userData":{"userName":"p5","money":300,"checkpoint":[]}})",
         "-----FB登陆服务器成功",
         "p5",
         20,
         500,
         {"updateCheckpointData", "updateMoney"},
         1,
         0},
        {true,
         true,
         R"({"FBStatus":1,"NeedUpdate":0,"messageNum":2,"userData":{"userName":"p1","money":7,"bean":-3}})",
         "-----FB登陆服务器成功",
         "p1",
         7,
         700,
         {"updateCheckpointData"},
         3,
         2},
        {true,
         true,
         R"({"FBStatus":4,"NeedUpdate":0,"userData":{"money":9,"checkpoint":[]}})",
         "-----使用平台ID登陆服务器失败",
         "p1",
         40,
         700,
         {},
         3,
         9},
        {true,
         true,
         R"({"NeedUpdate":0,"userData":{"userName":"x","money":9}})",
         "-----使用平台ID登陆服务器失败",
         "p1",
         40,
         700,
         {},
         3,
         9},
        {true, true, "[1]", "-----使用平台ID登陆服务器失败", "p1", 40, 700, {}, 3, 9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        data().overwriteCheckpointData(list(R"(["1|900|3","2|800|2"])"));
        user().money = 40;
        user().bean = 700;
        data().messageNum = 9;
        // Drops whatever setting up the row may have sent, so that only the reply's own requests
        // are compared.
        sent.clear();
        const LogCapture log;
        if (c.platform)
            data().NET_PlatLoginToServer(c.ok, c.reply);
        else
            data().NET_FBLogin(c.ok, c.reply);
        EXPECT_TRUE(log.contains(c.log)) << log.text();
        EXPECT_EQ(data().getUserName(), c.name);
        EXPECT_EQ(user().money, c.money);
        EXPECT_EQ(user().bean, c.bean);
        EXPECT_EQ(actions(), c.sent);
        EXPECT_EQ(user().checkPoints.size(), c.levels);
        EXPECT_EQ(data().messageNum, c.messages);
    }
}

TEST_F(LevelsTest, BoxesGrantWhatTheyName)
{
    reported.clear();
    data().getCheckpointBox("pea", 30);
    data().getCheckpointBox("jewel", 4);
    data().getCheckpointBox("item_3", 2);
    data().getCheckpointBox("item_03", 1);
    // A box without a tool number and one of an unknown kind grant nothing and are not reported.
    data().getCheckpointBox("item", 2);
    data().getCheckpointBox("gold", 9);
    EXPECT_EQ(user().bean, 530);
    // item_3 and item_03 name the same tool, so their 2 and 1 add up.
    EXPECT_EQ(data().getToolFromUserData(3)->num, 3);
    EXPECT_EQ(user().money, 24);
    // A booster box is reported by the tool's number, under the slot machine's source text.
    EXPECT_EQ(reported, (std::vector<std::string>{"create 豆子 关卡宝箱 30", "create 钻石 关卡宝箱 4",
                                                  "create 3号道具 slots获得 2", "create 3号道具 slots获得 1"}));
}

class BlocksTest : public LevelsTest
{
protected:
    BlocksTest()
    {
        for (int id = 1; id <= 3; ++id)
            win(id, 100, 1);
        recorder->watch("notify_help_block");
    }
    // Works only while the road block is the last point reached. Once level 5 is open, the last
    // entry is no longer the block.
    const Block& block() { return *user().checkPoints.back()->block; }
};

TEST_F(BlocksTest, ABlockOpensOnceItsWaitIsOver)
{
    EXPECT_FALSE(data().unlockBlock(4));
    engine::clock::advance(1800);
    // Exactly at the unlock time the block is still shut; it opens one second later.
    EXPECT_FALSE(data().isCanUnlockBlock(4));
    engine::clock::advance(1);
    EXPECT_TRUE(data().isCanUnlockBlock(4));
    ASSERT_TRUE(data().unlockBlock(4));
    EXPECT_EQ(data().getCurrentCheckpointId(), 5);
    // The block behind the player stays as it is.
    EXPECT_FALSE(data().unlockBlock(4));
    // The refused second call must not open level 5 again: the list holds points 1 to 5 and no
    // duplicate.
    EXPECT_EQ(user().checkPoints.size(), 5u);
}

TEST_F(BlocksTest, ABlockIsBoughtOnceAndOnlyWhileItIsShut)
{
    std::vector<bool> outcomes;
    const auto done = [&](bool ok) { outcomes.push_back(ok); };
    // One diamond short of the price of 9, so the first purchase fails.
    user().money = 8;
    data().buyBlock(4, done);
    user().money = 18;
    reported.clear();
    data().buyBlock(4, done);
    // The 9 diamonds left would pay once more, so this refusal comes from the block being open
    // already and not from the balance.
    data().buyBlock(4, done);
    EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(user().money, 9);
    EXPECT_EQ(reported, (std::vector<std::string>{"use 钻石 通过路障 9", "purchase 路障 1 9"}));
    // Buying marks the block as open but does not move the player on; that still takes
    // unlockBlock.
    ASSERT_TRUE(data().unlockBlock(4));
}

TEST_F(BlocksTest, ThreeDifferentFriendsOpenABlock)
{
    EXPECT_TRUE(data().helpUnlockBlock("ann"));
    // A friend who has already helped does not take up a second of the three places.
    EXPECT_FALSE(data().helpUnlockBlock("ann"));
    EXPECT_TRUE(data().helpUnlockBlock("bo"));
    EXPECT_TRUE(data().helpUnlockBlock("cy"));
    EXPECT_TRUE(user().checkPoints.back()->pass);
    EXPECT_FALSE(data().helpUnlockBlock("dee"));
    EXPECT_EQ(block().helpFriend3, "cy");
    // The refused fourth helper is not announced, so the last notification is still the third
    // one's.
    EXPECT_EQ(recorder->heard.back(), "notify_help_block cy");
    // The clock has not moved, so it is the three helpers who let the player through before the
    // wait is over.
    EXPECT_TRUE(data().unlockBlock(4));
}

} // namespace
} // namespace test
