#include "tests/GameLogic/Player/PlayerFixture.h"
#include "tests/support/BackendFixture.h"

namespace test {
namespace {

// The player data against the real stand-in back-end.
class PlayerServerTest : public PlayerFixture
{
protected:
    LocalBackend backend;
};

TEST_F(PlayerServerTest, LoginMoneyLevelsAndRecordsRoundTrip)
{
    data().InitGameData();
    answerFromServer(backend);
    const std::string name = data().getUserName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(data().isUserRecordLoaded());

    data().AddMoney(5, true);
    data().googleShare();
    answerFromServer(backend);
    EXPECT_EQ(user().bean, 700);

    // The next start carries the same name, and the back-end knows the money.
    restart();
    data().userLogin();
    EXPECT_EQ(data().getUserName(), name);
    answerFromServer(backend);
    const auto reply = backend.post("userLogin", R"({"userName":")" + name + R"(","deviceNumber":""})");
    EXPECT_NE(reply->body.find("\"money\":25"), std::string::npos) << reply->body;
    EXPECT_NE(reply->body.find("\"bean\":700"), std::string::npos) << reply->body;
}

} // namespace
} // namespace test
