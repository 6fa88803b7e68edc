/*
 * Checks the login exchange and the count of game starts. A login sends the stored name, the test
 * answers through answerAll, and the reply may name a player who has no name yet. A restart
 * between two logins shows that name and count come from what was stored.
 */
#include "engine/io/Settings.h"
#include "tests/GameLogic/Player/PlayerFixture.h"

#include <rapidjson/document.h>

#include <limits>

namespace test {
namespace {

class LoginTest : public PlayerFixture
{
protected:
    std::string sentName(std::size_t index) const
    {
        rapidjson::Document body;
        body.Parse(sent.at(index).body.c_str());
        return body["userName"].GetString();
    }
};

TEST_F(LoginTest, TheFirstReplyNamesThePlayerForGood)
{
    data().userLogin();
    EXPECT_EQ(data().startGameNum, 1);
    ASSERT_EQ(actions(), std::vector<std::string>{"userLogin"});
    EXPECT_EQ(sentName(0), "");
    EXPECT_NE(sent[0].body.find("\"deviceNumber\":\"device-7\""), std::string::npos);
    answerAll(true, R"({"userData":{"userName":"u17"}})");
    EXPECT_EQ(data().getUserName(), "u17");

    restart();
    data().userLogin();
    EXPECT_EQ(data().startGameNum, 2);
    EXPECT_EQ(sentName(0), "u17");
    answerAll(true, R"({"userData":{"userName":"someone-else"}})");
    EXPECT_EQ(data().getUserName(), "u17");
}

TEST_F(LoginTest, TheStartCountStopsAtItsTop)
{
    engine::Settings::instance().setInt("startGameNum", std::numeric_limits<int>::max());
    // One more than the highest int would be signed overflow, which is undefined, so the count has
    // to stay put in memory and in the settings.
    data().gameStartNumHandle();
    EXPECT_EQ(data().startGameNum, std::numeric_limits<int>::max());
    EXPECT_EQ(engine::Settings::instance().getInt("startGameNum"), std::numeric_limits<int>::max());
}

TEST_F(LoginTest, BadRepliesKeepTheNameAndTheGameGoesOn)
{
    data().userLogin();
    answerAll(true, R"({"userData":{"userName":"u17"}})");
    // Each of these is no JSON object or has a userData that is no object; an object without
    // userData is treated differently, as the next test shows.
    for (const char* reply : {"", "[1,2]", "not json", "\"u\"", "{\"userData\":5}"}) {
        SCOPED_TRACE(reply);
        data().loginToServer();
        answerAll(true, reply);
        EXPECT_EQ(data().getUserName(), "u17");
    }
    data().loginToServer();
    answerAll(false, "");
    EXPECT_EQ(data().getUserName(), "u17");
}

TEST_F(LoginTest, AReplyWithoutAUserIsAskedAgainAFewTimes)
{
    data().userLogin();
    answerAll(true, R"({"userData":{"userName":"u17"}})");
    data().loginToServer();
    int resent = 0;
    // The limit of ten keeps the test from running forever if the retries never stop. The first
    // request and its kLoginRetries repeats are each answered once, hence the + 1 below.
    for (; !sent.empty() && resent < 10; ++resent)
        answerAll(true, "{}");
    EXPECT_EQ(resent, GameData::kLoginRetries + 1);
    EXPECT_EQ(data().getUserName(), "");
}

} // namespace
} // namespace test
