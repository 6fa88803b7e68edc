/*
 * Drives the back-end over HTTP the way the game does, posting an action name with a JSON body and
 * reading the status or the parsed reply. Tests usually log in first, because the other requests
 * name a player the server must already know, and then splice that name into later bodies. What
 * one request stored is checked by asking for it with another. Time passes only where a test moves
 * the back-end's seconds forward.
 */
#include "tests/support/BackendFixture.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

namespace test {
namespace {

class ServerTest : public ::testing::Test
{
protected:
    // For requests that should succeed. It returns a value, so it can use only the EXPECT checks,
    // not the ASSERT ones; when no reply arrives the test is marked failed and the caller gets a
    // null document.
    rapidjson::Document call(const std::string& action, const std::string& body)
    {
        const auto result = backend.post(action, body);
        rapidjson::Document reply;
        EXPECT_TRUE(result) << action;
        if (result) {
            EXPECT_EQ(result->status, 200) << action << " " << result->body;
            reply.Parse(result->body.c_str());
        }
        return reply;
    }
    // Makes no demand on the status, so refusals can be compared with the code they should carry.
    int status(const std::string& action, const std::string& body) { return backend.post(action, body)->status; }

    // An empty name asks the server to make up a player; the name in the reply is the one later
    // requests must use.
    std::string login(const std::string& name = "")
    {
        const auto reply = call("userLogin", R"({"userName":")" + name + R"(","deviceNumber":"d1"})");
        return reply["userData"]["userName"].GetString();
    }

    // GoogleTest builds a new fixture for each test, so each one works with its own back-end
    // object and clock.
    LocalBackend backend;
};

TEST_F(ServerTest, ListensOnLoopbackAndKnowsOnlyItsOwnApplication)
{
    ASSERT_GT(backend.port(), 0);
    // The same body logs in normally under the right key, so the 401 comes from the key alone.
    EXPECT_EQ(backend.post("userLogin", R"({"userName":""})", "wrong-key")->status, 401);
    EXPECT_EQ(status("noSuchAction", "{}"), 404);
}

TEST_F(ServerTest, ALoginNamesANewPlayerAndRecognisesAKnownOne)
{
    const std::string name = login();
    EXPECT_FALSE(name.empty());
    // Message keys join a name and a type with this character, as in "name|2", so a name that held
    // one could not be split clearly.
    EXPECT_EQ(name.find('|'), std::string::npos);
    EXPECT_EQ(login(name), name);
    EXPECT_NE(login(), name);
}

TEST_F(ServerTest, MalformedRequestsGetA400AndChangeNothing)
{
    const std::string name = login();
    // Left without braces so that each case can add its own fields and close the object itself.
    const std::string user = R"("userName":")" + name + "\"";
    // The cases cover text that is not a JSON object, values of the wrong type or range, an
    // unknown player, missing fields and entries with the wrong number of parts.
    const std::pair<const char*, std::string> cases[] = {
        {"userLogin", "not json"},
        {"userLogin", "[1]"},
        {"userLogin", R"({"userName":5})"},
        {"userLogin", R"({"userName":"a|b","deviceNumber":""})"},
        {"updateMoney", "{" + user + R"(,"money":"5","bean":1})"},
        {"updateMoney", "{" + user + R"(,"money":-5,"bean":1})"},
        {"updateMoney", R"({"userName":"nobody","money":5,"bean":1})"},
        {"updateCheckpointData", "{" + user + R"(,"checkpointList":["1|2"]})"},
        {"updateCheckpointData", "{" + user + R"(,"checkpointList":"1|2|3"})"},
        {"setUserRecord", "{" + user + R"(,"recordId":"1","recordData":"x"})"},
        {"FaceBook_Login", "{" + user + R"(,"fbId":"","deviceNumber":""})"},
        {"getFriend", R"({"fbId":7})"},
        {"sendMessage", R"({"sendName":")" + name + R"(","getList":["x"],"messageType":"9"})"},
        {"deleteMessage", "{" + user + R"(,"key":"nobar"})"},
        {"getFarmData", "{" + user + R"(,"landList":[9]})"},
        {"startPlant", "{" + user + R"(,"plantId":0})"},
        {"userPay", "{" + user + "}"},
        {"paymentVertify", R"({"vertifyRet":"yes","orderID":"o","vertifyInfo":""})"},
        {"Plat_Login", "{" + user + R"(,"platName":"vanta","platId":""})"},
    };
    for (const auto& [action, body] : cases)
        EXPECT_EQ(status(action, body), 400) << action << " " << body;
    // Logging in under the same name reads the player back. Some refused updates carried a valid
    // bean count beside the bad money, or a level list, and none of them may have left a level or
    // money behind.
    const auto data = call("userLogin", "{" + user + R"(,"deviceNumber":""})");
    EXPECT_EQ(data["userData"]["money"].GetInt(), 0);
    EXPECT_EQ(data["userData"]["checkpoint"].Size(), 0u);
}

TEST_F(ServerTest, KeepsMoneyAndLevelsAndHandsThemToTheSocialAccount)
{
    const std::string name = login();
    const std::string user = R"("userName":")" + name + "\"";
    call("updateMoney", "{" + user + R"(,"money":25,"bean":700})");
    call("updateCheckpointData", "{" + user + R"(,"checkpointList":["1|500|3","2|900|2"]})");

    auto first = call("FaceBook_Login", "{" + user + R"(,"fbId":"fb-1","deviceNumber":"d1"})");
    // The status tells the cases apart: 2 when the account is first linked, 1 when the same player
    // signs in again, 4 when another player signs in with an account that is already linked.
    EXPECT_EQ(first["FBStatus"].GetInt(), 2);
    EXPECT_EQ(call("FaceBook_Login", "{" + user + R"(,"fbId":"fb-1","deviceNumber":"d1"})")["FBStatus"].GetInt(), 1);

    // A second device with a fresh player signs in with the same social account and takes the progress over.
    const std::string other = login();
    auto moved = call("FaceBook_Login", R"({"userName":")" + other + R"(","fbId":"fb-1","deviceNumber":"d2"})");
    EXPECT_EQ(moved["FBStatus"].GetInt(), 4);
    // The second device gets the first player's name back, so from here on it plays as that player
    // and sees the 700 beans and both levels.
    EXPECT_EQ(std::string(moved["userData"]["userName"].GetString()), name);
    EXPECT_EQ(moved["userData"]["bean"].GetInt(), 700);
    EXPECT_EQ(moved["userData"]["checkpoint"].Size(), 2u);

    const auto friendData = call("getFriend", R"({"fbId":"fb-1"})");
    EXPECT_EQ(std::string(friendData["friendName"].GetString()), name);
    EXPECT_EQ(std::string(friendData["friendFBId"].GetString()), "fb-1");
    // Levels come back in the order they were sent, so index 1 is the second entry.
    EXPECT_EQ(std::string(friendData["checkpointData"][1].GetString()), "2|900|2");
}

TEST_F(ServerTest, OneTimeRecordsAreAcceptedOnce)
{
    const std::string user = R"("userName":")" + login() + "\"";
    const std::string record = "{" + user + R"(,"recordId":"2","recordData":"1"})";
    EXPECT_EQ(call("setUserRecord", record)["ret"].GetInt(), 1);
    // The second attempt is still a 200 reply; only ret tells that the record was already there.
    EXPECT_EQ(call("setUserRecord", record)["ret"].GetInt(), 0);
    call("setUserRecord", "{" + user + R"(,"recordId":"11","recordData":"30"})");
    const auto records = call("getUserRecord", "{" + user + "}");
    // The value went in as the string "1" and comes out as a number.
    EXPECT_EQ(records["userRecord"]["2"].GetInt(), 1);
    EXPECT_EQ(records["userRecord"]["11"].GetInt(), 30);
}

TEST_F(ServerTest, APurchaseIsStoredOnceByItsOrder)
{
    const std::string user = R"("userName":")" + login() + "\"";
    const std::string pay = "{" + user + R"(,"orderID":"o-7","coins":55})";
    EXPECT_STREQ(call("userPay", pay)["order"].GetString(), "o-7");
    // Repeating a payment is answered like the first one, so a client that lost the reply can send
    // it again.
    EXPECT_STREQ(call("userPay", pay)["order"].GetString(), "o-7");
    const auto money = call("getServerMoney", "{" + user + R"(,"order":"o-7"})");
    // One entry of 55 and not 110 shows that the repeated payment added nothing; the amount went
    // in as a number and comes out as a string.
    EXPECT_STREQ(money["serverMoney"]["o-7"].GetString(), "55");
    // Reading the order also takes it away, so the same coins cannot be collected twice.
    EXPECT_EQ(call("getServerMoney", "{" + user + R"(,"order":"o-7"})")["serverMoney"].MemberCount(), 0u);
}

TEST_F(ServerTest, APlantGrowsOnAnOpenPlotAndIsHarvestedOnceRipe)
{
    const std::string user = R"("userName":")" + login() + "\"";
    auto farm = call("getFarmData", "{" + user + R"(,"landList":[1]})");
    // Only plot 1 is in the list: -1 marks it open and empty, -2 marks plot 2 as closed, which is
    // why planting there gets a 409.
    EXPECT_EQ(farm["farm1"].GetInt(), -1);
    EXPECT_EQ(farm["farm2"].GetInt(), -2);
    EXPECT_EQ(status("startPlant", "{" + user + R"(,"plantId":2})"), 409);
    // The reply counts in milliseconds while the test's clock counts in seconds: 600000 / 1000 =
    // 600, the step taken below.
    EXPECT_EQ(call("startPlant", "{" + user + R"(,"plantId":1})")["time"].GetInt(), 600000);
    // Harvesting too early returns 0 and must leave the plant growing, or the later harvest would
    // find nothing.
    EXPECT_EQ(call("harvestPlant", "{" + user + R"(,"plantId":1})")["ret"].GetInt(), 0);
    backend.seconds += 600;
    const auto harvest = call("harvestPlant", "{" + user + R"(,"plantId":1})");
    EXPECT_EQ(harvest["ret"].GetInt(), 1);
    EXPECT_EQ(harvest["gains"].GetInt(), 3);
}

TEST_F(ServerTest, MessagesWaitInTheMailboxUntilDeleted)
{
    const std::string ann = login();
    const std::string bo = login();
    call("sendMessage", R"({"sendName":")" + ann + R"(","getList":[")" + bo + R"("],"messageType":"2"})");
    const auto sentList = call("getSendMessage", R"({"userName":")" + ann + R"("})");
    // The same message has a different key on each side: the sender's list uses the receiver's
    // name with the type, the mailbox uses the sender's name.
    EXPECT_TRUE(sentList["sendList"].HasMember((bo + "|2").c_str()));
    const auto mail = call("getReceiveMessage", R"({"userName":")" + bo + R"("})");
    EXPECT_STREQ(mail["message"][(ann + "|2").c_str()].GetString(), "1");
    call("deleteMessage", R"({"userName":")" + bo + R"(","key":")" + ann + R"(|2"})");
    EXPECT_EQ(call("getReceiveMessage", R"({"userName":")" + bo + R"("})")["message"].MemberCount(), 0u);

    // A day later the same friend may be sent a life again.
    backend.seconds += 86401;
    // A day has 86400 seconds, so the clock now stands one second past it and the entry has
    // expired from the sender's list.
    EXPECT_EQ(call("getSendMessage", R"({"userName":")" + ann + R"("})")["sendList"].MemberCount(), 0u);
}

TEST_F(ServerTest, TheVersionOpensRatingFarmAndShop)
{
    // This request names no player and still succeeds.
    const auto reply = call("getVersion", "{}");
    for (const char* key : {"rateOpen", "farmOpen", "shopOpen"})
        EXPECT_EQ(reply["funSwitch"][key].GetInt(), 1) << key;
    EXPECT_EQ(reply["gameConfig"]["forceUpdate"].GetInt(), 0);
    // The game looks for a move to another application among the switches, and this back-end names none.
    EXPECT_EQ(reply["funSwitch"]["userTransfer"]["transfer"].GetInt(), 0);
}

} // namespace
} // namespace test
