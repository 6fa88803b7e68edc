/*
 * Checks the records that the back-end keeps for a player and the rewards tied to them.
 * getUserRecord fetches them and setUserRecord writes one; an accepted reply to a write is what
 * pays the reward and announces the record. The tests answer each request by hand and then compare
 * balances, notifications, reports and uploads.
 */
#include "tests/GameLogic/Player/PlayerFixture.h"

namespace test {
namespace {

class RecordsTest : public PlayerFixture
{
protected:
    RecordsTest()
    {
        data().loadLocalUserData();
        recorder->watch("notify_set_userRecord");
    }
};

TEST_F(RecordsTest, RecordsAreReadOncePerRun)
{
    // False means the records are not there yet and a request is on its way. Once they are read,
    // the next call returns true and sends nothing.
    EXPECT_FALSE(data().getUserRecord(0));
    answerAll(true, R"({"userRecord":{"1":1,"11":30}})");
    EXPECT_TRUE(data().getUserRecord(1));
    EXPECT_TRUE(sent.empty());
    std::vector<std::string> out;
    ASSERT_TRUE(data().getRecord({"1", "3", "11"}, out));
    // Numbers come back as text, and the missing record 3 keeps its place as an empty entry, so
    // results line up with the ids asked for.
    EXPECT_EQ(out, (std::vector<std::string>{"1", "", "30"}));

    std::map<std::string, std::string> rewards;
    data().getSystemReward(rewards);
    data().getSystemReward(rewards);
    EXPECT_EQ(user().bean, 560);
}

TEST_F(RecordsTest, ARewardIsPaidOnlyOnceTheBackEndAcceptedIt)
{
    data().googleShare();
    answerAll(true, R"({"recordId":"2","recordData":"1"})");
    // A reply without "ret" counts as accepted and pays 200 beans: 500 + 200 = 700.
    EXPECT_EQ(user().bean, 700);
    data().googleShare();
    // Here "ret" is 0, which refuses the record although the id and data are the same, so nothing
    // is paid. It is still announced, with no record in the text.
    answerAll(true, R"({"ret":0,"recordId":"2","recordData":"1"})");
    data().facebookLike();
    answerAll(false, "");
    data().facebookLike();
    answerAll(true, "[]");
    EXPECT_EQ(user().bean, 700);
    EXPECT_EQ(user().money, 20);
    // A reply that is no object says neither yes nor no, and is not announced.
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"notify_set_userRecord 2_1", "notify_set_userRecord ",
                                                         "notify_set_userRecord "}));
}

// A system reward pays the record's number, also when that is 0, and reports the record's own text.
TEST_F(RecordsTest, SystemRewardsPayTheRecordsNumberAndReportItsText)
{
    const struct
    {
        const char* id;
        const char* recordData;
        int diamonds;
        int beans;
        std::size_t uploads;
        const char* report;
    } cases[] = {
        {"10", "50", 50, 0, 1, "create 钻石 系统奖励 50"},
        {"11", "30", 0, 30, 1, "create 豆子 系统奖励 30"},
        {"10", "abc", 0, 0, 1, "create 钻石 系统奖励 abc"},
        {"11", "-5", 0, 0, 0, "create 豆子 系统奖励 -5"},
        {"12", "9", 0, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        const int money = user().money;
        const int bean = user().bean;
        data().setUserRecord(c.id, c.recordData);
        reported.clear();
        answerAll(true, std::string(R"({"recordId":")") + c.id + R"(","recordData":")" + c.recordData + R"("})");
        EXPECT_EQ(user().money - money, c.diamonds) << c.id << " " << c.recordData;
        EXPECT_EQ(user().bean - bean, c.beans) << c.id << " " << c.recordData;
        EXPECT_EQ(reported, c.report ? std::vector<std::string>{c.report} : std::vector<std::string>{})
            << c.id << " " << c.recordData;
        // The wallet was asked even for nothing, so the back-end hears the balances again; not for a negative one.
        EXPECT_EQ(actions().size(), c.uploads) << c.id << " " << c.recordData;
        // Answers the balance upload as well, so that it is not counted in the next case.
        answerAll(true, "{}");
    }
}

TEST_F(RecordsTest, BadRepliesLeaveTheRecordsUnread)
{
    for (const char* reply : {"", "{}", "[1]", R"({"userRecord":[1]})"}) {
        data().getUserRecord(0);
        answerAll(true, reply);
        // While this stays false, the next round's getUserRecord asks the back-end again; a bad
        // reply taken as loaded would leave the records empty for the whole run.
        EXPECT_FALSE(data().isUserRecordLoaded()) << reply;
    }
}

} // namespace
} // namespace test
