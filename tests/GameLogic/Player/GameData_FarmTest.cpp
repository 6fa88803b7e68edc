/*
 * Runs the farm side of GameData against hand-written replies: a test loads eight plots, starts an
 * action, answers the request it sent, then checks plots, balances, notifications and reported
 * events. A harvest is settled when its reply is handed over, not when it is started. Tests that
 * need exact amounts write a drop table with a single possible outcome. The last test lets
 * LocalBackend answer a whole round, from login to theft.
 */
#include "tests/GameLogic/Player/PlayerFixture.h"
#include "tests/support/BackendFixture.h"
#include "tests/support/LogCapture.h"

namespace test {
namespace {

class FarmTest : public PlayerFixture
{
protected:
    FarmTest()
    {
        // The tests count from the balances in place after this load: 500 beans and 20 diamonds.
        data().loadLocalUserData();
        recorder->watch("notify_get_farm_data");
        recorder->watch("notify_harvest_plant");
        recorder->watch("notify_farm_error");
    }

    /// A farm reply: plot n reports `farms[n - 1]` with `gains` fruits each.
    static std::string farmReply(const std::vector<int>& farms, int gains = 2)
    {
        // For {0, -2} the result holds userName, then farm1 0, gains1 2 and matureTime1 kNow, then
        // farm2 -2, gains2 2 and matureTime2 kNow + 50. Since userName comes first, every later
        // member can open with a comma.
        std::string reply = R"({"userName":"me")";
        for (std::size_t i = 0; i < farms.size(); ++i) {
            const std::string n = std::to_string(i + 1);
            reply.append(",\"farm").append(n).append("\":").append(std::to_string(farms[i]));
            reply.append(",\"gains").append(n).append("\":").append(std::to_string(gains));
            reply.append(",\"matureTime")
                .append(n)
                .append("\":")
                .append(std::to_string(kNow + 50 * static_cast<int>(i)));
        }
        return reply + "}";
    }

    // A positive value is the time left, 0 a ripe plot, -1 a plot with nothing planted and -2 a
    // plot that does not exist. The request is answered here as well, so a later check of sent
    // sees only what the test itself caused.
    void loadFarm(const std::vector<int>& farms)
    {
        data().getFarmDataByUserName("me", 0);
        answerAll(true, farmReply(farms));
    }
};

TEST_F(FarmTest, PhasesFollowTheTimeLeft)
{
    // Pairs of time left and expected phase. They pin both sides of each bound for kind 1: 30000
    // is still phase 1, 29999 down to 1 is phase 2, 0 is ripe, and a negative time counts as
    // nothing planted.
    const std::pair<int, int> cases[] = {{-1, 0}, {30000, 1}, {29999, 2}, {1, 2}, {0, 3}};
    for (const auto& [remain, phase] : cases)
        EXPECT_EQ(data().getPlantPhase(1, remain), phase) << remain;
    // Kind 7 is unknown, so it yields phase 0 even with no time left, where kind 1 would be ripe.
    EXPECT_EQ(data().getPlantPhase(7, 0), 0);
}

TEST_F(FarmTest, AFarmReplyFillsEveryPlot)
{
    data().AddSeed(1);
    loadFarm({-1, 0, -2, 5000, -2, -2, -2, -2});
    // The list keeps eight entries although plots 3 and 5 to 8 do not exist. Looking up such a
    // plot gives null, so callers of getPlantById have to check the result.
    ASSERT_EQ(data().getFarmData()->plants.size(), 8u);
    EXPECT_EQ(data().getPlantById(3), nullptr);
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kEmpty);
    // Plot 4 grows a kind the plant table lacks, which counts as empty.
    EXPECT_EQ(data().getFreePlantNum(), 2);
    EXPECT_EQ(recorder->heard.back(), "notify_get_farm_data 1_1");

    // A failed load keeps the farm on show.
    data().getFarmDataByUserName("someone", 0);
    // The body has to be read before answerAll, which uses up the pending requests.
    EXPECT_NE(sent.back().body.find("\"landList\":[]"), std::string::npos);
    answerAll(false, "");
    EXPECT_EQ(recorder->heard.back(), "notify_get_farm_data 0_0");
    EXPECT_EQ(data().getFarmData()->plants.size(), 8u);
}

TEST_F(FarmTest, DiamondsStandInForMissingWaterAndSun)
{
    loadFarm({5000, -2, -2, -2, -2, -2, -2, -2});
    // Each row is water, sun and price. The prices fit a need of 10 of each, at one diamond per
    // ten missing units, rounded down but never below one: 5 missing cost 1, 19 missing cost 1, 20
    // missing cost 2.
    const std::array<int, 3> cases[] = {{5, 10, 1}, {0, 10, 1}, {0, 1, 1}, {0, 0, 2}, {10, 10, 0}};
    for (const auto& [water, sun, price] : cases) {
        user().sun = sun;
        user().water = water;
        EXPECT_EQ(data().getNeedMoneyForNutriment(1), price) << water << " " << sun;
    }
    user().water = 10;
    // Three sun short costs one diamond. Without a diamond the call is refused before anything is
    // sent.
    user().sun = 7;
    user().money = 0;
    EXPECT_FALSE(data().useNutriment(1, 0, 0));
    EXPECT_TRUE(sent.empty());
    user().money = 4;
    ASSERT_TRUE(data().useNutriment(1, 0, 0));
    EXPECT_EQ(user().money, 3);
    // The request carries the diamonds spent, 1, and not the 3 that remain. They are already
    // deducted while the reply is outstanding.
    EXPECT_NE(sent.back().body.find("\"money\":1"), std::string::npos);
    answerAll(true, R"({"plantId":1,"time":0})");
    EXPECT_EQ(user().sun, 0);
    EXPECT_EQ(user().water, 0);
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kRipe);
}

TEST_F(FarmTest, AHarvestCreditsEveryFruitAndShowsTheLatestDrawOfEachKind)
{
    // Amounts drawn over a wide range, so that the draws of one harvest differ.
    folder.write("seed_drop.xml", R"(<drops><plant id="1"><pea min="1" max="1000" weight="5"/>
                                     <jewel min="1" max="1000" weight="3"/></plant>
                                     <plant><pea min="1" max="1" weight="1"/></plant></drops>)");
    // The second plant element has no id. The file must load all the same, with plant 1's drops
    // usable.
    data().loadSeedDropXml("seed_drop.xml");
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    HarvestDrop drop;
    ASSERT_TRUE(data().harvestPlant(1, drop));
    // Cleared between request and reply, so that the count below is one report for each of the 8
    // fruits and nothing else.
    reported.clear();
    answerAll(true, R"({"ret":1,"plantId":1,"gains":8})");

    ASSERT_EQ(reported.size(), 8u);
    int beans = 0;
    int diamonds = 0;
    // Balances take the sum of the draws, but the notification shows only the last draw of each
    // kind. Draws of 300 beans, 5 diamonds and 40 beans would credit 340 beans and announce
    // 1_40_5_0.
    HarvestDrop latest;
    for (const std::string& line : reported) {
        // The amount follows the last space. Searching from the front would stop too early, as the
        // source text holds a space and a digit of its own.
        const int amount = std::stoi(line.substr(line.rfind(' ') + 1));
        if (line.starts_with("create 豆子 1号种子获得 ")) {
            beans += amount;
            latest.pea = amount;
        } else {
            ASSERT_TRUE(line.starts_with("create 钻石 1号种子获得 ")) << line;
            diamonds += amount;
            latest.jewel = amount;
        }
    }
    EXPECT_EQ(user().bean, 500 + beans);
    EXPECT_EQ(user().money, 20 + diamonds);
    EXPECT_EQ(recorder->heard.back(),
              "notify_harvest_plant 1_" + std::to_string(latest.pea) + "_" + std::to_string(latest.jewel) + "_0");
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kEmpty);
    EXPECT_FALSE(data().harvestPlant(1, drop));

    // The gains are in the file at once.
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().bean, 500 + beans);
}

TEST_F(FarmTest, AHarvestOfNoFruitStillEmptiesThePlot)
{
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    HarvestDrop drop;
    ASSERT_TRUE(data().harvestPlant(1, drop));
    answerAll(true, R"({"ret":1,"plantId":1,"gains":0})");
    // The parts are the plot, the last beans, the last diamonds and the tool id. With ret 1 and no
    // fruit this is still a success, so it is announced with zeros instead of as an error.
    EXPECT_EQ(recorder->heard.back(), "notify_harvest_plant 1_0_0_0");
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kEmpty);
    EXPECT_EQ(user().bean, 500);
}

TEST_F(FarmTest, EveryAnsweredTheftIsRecorded)
{
    recorder->watch("notify_steal_plant");
    // Equal bounds and a single drop fix each draw at 7 beans, so the texts and the balance can be
    // compared exactly.
    folder.write("seed_drop.xml", R"(<drops><plant id="1"><pea min="7" max="7" weight="1"/></plant></drops>)");
    data().loadSeedDropXml("seed_drop.xml");
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    // These are plain pointers into the farm on show. They serve all four thefts because no other
    // farm is loaded in between.
    std::vector<Plant*> plants{data().getPlantById(1)};
    const struct
    {
        bool ok;
        const char* reply;
        // Null means that no notification at all is expected.
        const char* heard;
        // Recording depends on an answer having come, not on the theft having worked: a refusal
        // counts, a failed connection does not.
        bool recorded;
    } cases[] = {
        {true, R"({"ret":1,"plantId":1,"gains":4})", "notify_steal_plant 1_7_0_0", true},
        {true, R"({"ret":0,"message":"steal_limit"})", "notify_farm_error steal_limit", true},
        // The farm on show has no plot 5: no gains, but the attempt counts.
        {true, R"({"ret":1,"plantId":5,"gains":4})", nullptr, true},
        {false, "", "notify_farm_error 0", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reply);
        recorder->heard.clear();
        reported.clear();
        ASSERT_TRUE(data().stealPlant(plants, "sf_hazel", 1));
        answerAll(c.ok, c.reply);
        EXPECT_EQ(recorder->heard, c.heard ? std::vector<std::string>{c.heard} : std::vector<std::string>{});
        EXPECT_EQ(std::ranges::count(reported, std::string("event 偷取好友种子")), c.recorded ? 1 : 0);
    }
    // A theft leaves the plot ripe with what the back-end says is left, and took a single draw.
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kRipe);
    // farmReply gave this plot 2 fruits, so the 4 can only come from the theft's reply.
    EXPECT_EQ(data().getPlantById(1)->gains, 4);
    // 500 plus one draw of 7. The refusal, the unknown plot and the failed connection pay nothing.
    EXPECT_EQ(user().bean, 507);
}

TEST_F(FarmTest, AHarvestThatClaimsBillionsOfFruitsIsCutDown)
{
    // Every fruit yields exactly one bean, which turns the balance into a count of the draws made.
    folder.write("seed_drop.xml", R"(<drops><plant id="1"><pea min="1" max="1" weight="1"/></plant></drops>)");
    data().loadSeedDropXml("seed_drop.xml");
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    HarvestDrop drop;
    ASSERT_TRUE(data().harvestPlant(1, drop));
    const LogCapture log;
    // One draw a fruit: two billion of them kept the game busy for minutes.
    answerAll(true, R"({"ret":1,"plantId":1,"gains":2000000000})");
    // 500 + 99: the claimed two billion fruits are cut to 99 draws. The harvest is still settled
    // and the plot emptied.
    EXPECT_EQ(user().bean, 599);
    EXPECT_TRUE(log.contains("more than a plot bears"));
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kEmpty);
}

TEST_F(FarmTest, ABoosterDrawNamesItsToolIdInDecimal)
{
    folder.write("seed_drop.xml", R"(<drops><plant id="1"><item_012 min="2" max="2" weight="1"/></plant></drops>)");
    data().loadSeedDropXml("seed_drop.xml");
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    HarvestDrop drop;
    ASSERT_TRUE(data().harvestPlant(1, drop));
    reported.clear();
    answerAll(true, R"({"ret":1,"plantId":1,"gains":1})");
    // The id in item_012 is 12. Read as octal, with its leading zero, it would be 10. The
    // notification carries the tool id, while the amount of 2 appears only in the report.
    EXPECT_EQ(recorder->heard.back(), "notify_harvest_plant 1_0_0_12");
    EXPECT_EQ(reported, std::vector<std::string>{"create 12号道具 1号种子获得 2"});
}

TEST_F(FarmTest, SeedDropsOfAnyWeightAndAmountSettleAHarvest)
{
    // Weights past an int when added, amounts over the whole range of an int.
    folder.write("seed_drop.xml", R"(<drops><plant id="1">
        <pea min="-2147483648" max="2147483647" weight="2000000000"/><jewel min="1" max="2" weight="2000000000"/>
        </plant></drops>)");
    // The weights add up to 4000000000, above the int limit of 2147483647, and the width of the
    // bean range does not fit an int either.
    data().loadSeedDropXml("seed_drop.xml");
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    HarvestDrop drop;
    ASSERT_TRUE(data().harvestPlant(1, drop));
    answerAll(true, R"({"ret":1,"plantId":1,"gains":6})");
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kEmpty);
    // Which kind each fruit yields is left to chance, so only bounds can be checked: a negative
    // draw must not take beans away, and large ones must stop at the ceiling.
    EXPECT_GE(user().bean, 500);
    EXPECT_LE(user().bean, static_cast<int>(GameData::kAmountCeiling));
}

TEST_F(FarmTest, RefusalsAndFailuresReachTheFarmScreen)
{
    loadFarm({0, -2, -2, -2, -2, -2, -2, -2});
    HarvestDrop drop;
    data().harvestPlant(1, drop);
    answerAll(true, R"({"ret":0,"message":"not_ripe"})");
    data().harvestPlant(1, drop);
    answerAll(false, "");
    // Three replies that arrive but cannot be used: no JSON, an array in place of an object, and a
    // ret of the wrong type.
    for (const char* reply : {"", "[]", "{\"ret\":\"x\"}"}) {
        data().harvestPlant(1, drop);
        answerAll(true, reply);
    }
    // Exactly one notification follows the refusal's, although four more answers came: the failed
    // connection speaks up, the unusable replies stay silent.
    EXPECT_EQ(recorder->heard[recorder->heard.size() - 2], "notify_farm_error not_ripe");
    EXPECT_EQ(recorder->heard.back(), "notify_farm_error net error");
    EXPECT_EQ(user().bean, 500);
}

TEST_F(FarmTest, TutorialsAndBosses)
{
    EXPECT_TRUE(data().setGuideIndex(7));
    EXPECT_FALSE(data().setGuideIndex(7));
    data().AddTool(3, 3);
    data().addGuideTool(3);
    // The guide tops up only a tool the player lacks: tool 3 stays at 3, tool 1 goes from none to
    // 1.
    data().addGuideTool(1);
    EXPECT_EQ(data().getToolFromUserData(3)->num, 3);
    EXPECT_EQ(data().getToolFromUserData(1)->num, 1);
    user().bean = 39;
    // The balance must cover the whole cost: 39 beans do not pay 40, but they pay 39 and leave 0.
    EXPECT_FALSE(data().reduceBeanByBoss(2, 40));
    EXPECT_TRUE(data().reduceBeanByBoss(2, 39));
    // Taken after the deduction and before the reply, so a difference later on proves that the
    // reply triggered a save.
    const std::string before = folder.read(GameData::kSaveFile);
    EXPECT_EQ(actions().back(), "updateMoney");
    answerAll(true, "{}");
    EXPECT_NE(folder.read(GameData::kSaveFile), before) << "the upload's reply saves the balance";
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().bean, 0);
    EXPECT_EQ(data().getGuideIndex(), std::vector<int>{7});
}

TEST_F(FarmTest, GrowsHarvestsAndStealsOnTheStandInBackEnd)
{
    LocalBackend backend;
    socialFriends = {{"friend-1", "Hazel", ""}};
    data().InitGameData();
    data().FBLogin();
    answerFromServer(backend);
    data().AddSeed(1);
    // The user name comes from the login, so the login has to be answered before this call.
    data().getFarmDataByUserName(data().getUserName(), 0);
    answerFromServer(backend);
    ASSERT_NE(data().getPlantById(1), nullptr);
    ASSERT_NE(data().startPlant(1), nullptr);
    answerFromServer(backend);
    EXPECT_EQ(data().getPlantById(1)->phase, Plant::kGrowing);
    // Feeding the plant ripens it at once, which lets the harvest follow without moving the clock.
    ASSERT_TRUE(data().useNutriment(1, 0, 0));
    answerFromServer(backend);
    HarvestDrop drop;
    ASSERT_TRUE(data().harvestPlant(1, drop));
    const int beans = user().bean;
    answerFromServer(backend);
    EXPECT_GT(user().bean + user().money, beans);

    data().getStealList();
    answerFromServer(backend);
    ASSERT_TRUE(data().getFriendByUserName("sf_hazel")->friendData->canSteal);
    data().getFarmDataByUserName("sf_hazel", 0);
    answerFromServer(backend);
    std::vector<Plant*> plants;
    for (const auto& plant : data().getFarmData()->plants)
        plants.push_back(plant.get());
    ASSERT_TRUE(data().stealPlant(plants, "sf_hazel", 1));
    answerFromServer(backend);
    // getPlantById reads the farm on show, which by now is the friend's and no longer the
    // player's.
    EXPECT_EQ(data().getPlantById(1)->gains, 5);
    // One theft per ripening.
    data().stealPlant(plants, "sf_hazel", 1);
    answerFromServer(backend);
    EXPECT_EQ(recorder->heard.back(), "notify_farm_error steal_limit");
}

} // namespace
} // namespace test
