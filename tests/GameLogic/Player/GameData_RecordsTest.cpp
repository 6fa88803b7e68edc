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
    EXPECT_FALSE(data().getUserRecord(0));
    answerAll(true, R"({"userRecord":{"1":1,"11":30}})");
    EXPECT_TRUE(data().getUserRecord(1));
    EXPECT_TRUE(sent.empty());
    std::vector<std::string> out;
    ASSERT_TRUE(data().getRecord({"1", "3", "11"}, out));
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
    EXPECT_EQ(user().bean, 700);
    data().googleShare();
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

TEST_F(RecordsTest, BadRepliesLeaveTheRecordsUnread)
{
    for (const char* reply : {"", "{}", "[1]", R"({"userRecord":[1]})"}) {
        data().getUserRecord(0);
        answerAll(true, reply);
        EXPECT_FALSE(data().isUserRecordLoaded()) << reply;
    }
}

} // namespace
} // namespace test
