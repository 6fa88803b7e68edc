/*
 * Runs the player data against LocalBackend instead of canned answers, to check that requests and
 * replies fit together over whole stories: login, progress, friends, purchases and mail. A call on
 * data() only puts requests into the fixture's sent list; answerFromServer() carries them to the
 * back-end and hands the replies back, until none is left. A test therefore has to call it after
 * an action before it looks at the result. The back-end lives as long as the test, so it still
 * knows the player after restart().
 */
#include "GameLogic/Player/ScenePointList.h"
#include "tests/GameLogic/Player/PlayerFixture.h"
#include "tests/support/BackendFixture.h"

namespace test {
namespace {

// The player data against the real stand-in back-end.
class PlayerServerTest : public PlayerFixture
{
protected:
    // The list of scene points is shared by the whole process, so it is filled with levels 1 to 6
    // here and emptied again in the destructor, or later tests would find it.
    PlayerServerTest()
    {
        std::vector<ScenePoint> points;
        for (int id = 1; id <= 6; ++id)
            points.push_back({.id = id});
        ScenePointList::instance().assign(points);
    }
    ~PlayerServerTest() override { ScenePointList::instance().clear(); }

    // The answers are part of the start: the login's reply may send further requests, and these
    // are answered too before the test goes on.
    void start()
    {
        data().InitGameData();
        answerFromServer(backend);
    }
    void win(int id)
    {
        Reward reward;
        // The score is tied to the id, so a record that lands on the wrong level shows: level 3
        // must come back with 3000.
        data().cleanCheckPoint(id, 1000 * id, 3, reward);
        answerFromServer(backend);
    }

    LocalBackend backend;
};

TEST_F(PlayerServerTest, LoginMoneyAndRecordsRoundTrip)
{
    start();
    const std::string name = data().getUserName();
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(data().isUserRecordLoaded());
    data().AddMoney(5, true);
    data().googleShare();
    answerFromServer(backend);
    // The new player's 500 and 200 for the share.
    EXPECT_EQ(user().bean, 700);

    // The next start carries the same name, and the back-end has kept the wallet.
    restart();
    data().userLogin();
    EXPECT_EQ(data().getUserName(), name);
    answerFromServer(backend);
    // The back-end is asked directly, past GameData, so the amounts come from its own store and
    // not from the player's memory: 20 + 5 diamonds and 700 beans.
    const auto reply = backend.post("userLogin", R"({"userName":")" + name + R"(","deviceNumber":""})");
    EXPECT_NE(reply->body.find("\"money\":25"), std::string::npos) << reply->body;
    EXPECT_NE(reply->body.find("\"bean\":700"), std::string::npos) << reply->body;
}

// Three levels are won on the first device and tied to the social account. The second device has
// no save, so the name and the progress found there can only have come from the back-end.
TEST_F(PlayerServerTest, ProgressReachesASecondDeviceThroughTheSocialLogin)
{
    start();
    for (int id = 1; id <= 3; ++id)
        win(id);
    data().FBLogin();
    answerFromServer(backend);
    const std::string name = data().getUserName();
    // 20 to start with and 20 for the social login.
    EXPECT_EQ(user().money, 40);

    // Another device: a fresh data folder, a new player, the same social account already signed in.
    WritableFolder second;
    // The sign-in state belongs to the fixture and not to the player data, so it outlasts this
    // call and start() finds the account signed in.
    restart();
    start();
    EXPECT_EQ(data().getUserName(), name);
    // The three levels won and the fourth, which the last win opened.
    ASSERT_EQ(user().checkPoints.size(), 4u);
    EXPECT_EQ(user().checkPoints[2]->score, 3000);
    EXPECT_EQ(data().getCurrentCheckpointId(), 4);
    // No request is answered from here on: the progress fetched by the login must also have been
    // written to the new device's save.
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().checkPoints.size(), 4u);
}

TEST_F(PlayerServerTest, AStandInFriendAnswersAskingForALife)
{
    socialFriends = {{"friend-1", "Hazel", "hazel.png"}, {"friend-2", "Rowan", "rowan.png"}};
    inviteFriends = {{"invitee-1", "Ida", ""}};
    start();
    data().FBLogin();
    answerFromServer(backend);
    ASSERT_TRUE(data().isFriendDataLoaded());
    Friend* hazel = data().getFriendByUserName("sf_hazel");
    ASSERT_NE(hazel, nullptr);
    std::vector<CheckpointResult> ranking;
    win(1);
    data().getFriendCheckpointData(1, ranking);
    // Two friends and the player.
    ASSERT_EQ(ranking.size(), 3u);
    EXPECT_EQ(ranking[0].name, "Hazel");

    // One life goes, from 5 to 4, so that the life from the mail has room and shows as 5 again.
    data().useLife();
    data().askLifeToFriend({hazel});
    answerFromServer(backend);
    std::vector<Friend*> askable;
    data().getAskLifeFriendList(askable);
    // There were two friends; the one already asked has dropped out.
    EXPECT_EQ(askable.size(), 1u);

    data().getReceiveMessage();
    answerFromServer(backend);
    std::vector<FriendMessage*> mail;
    data().getSendedMessageList(mail);
    ASSERT_EQ(mail.size(), 1u);
    EXPECT_EQ(mail[0]->messageType, kSendLife);
    data().acceptMessage(mail[0]);
    answerFromServer(backend);
    EXPECT_EQ(user().lives, 5);
    // Emptied by the test, so whatever is in it afterwards was put there by the next call.
    mail.clear();
    data().getSendedMessageList(mail);
    EXPECT_TRUE(mail.empty());

    std::vector<Friend*> invitable;
    // Only the second list is checked; whatever the first call requested has been answered by
    // then.
    data().getCanInviteList(invitable);
    answerFromServer(backend);
    data().getCanInviteList(invitable);
    ASSERT_EQ(invitable.size(), 1u);
    data().inviteFriend(invitable);
    answerFromServer(backend);
    EXPECT_EQ(data().getInviteListSize(), 1);
}

TEST_F(PlayerServerTest, PurchasesThePlatformAndTheMoveReachTheBackEnd)
{
    start();
    const std::string name = data().getUserName();
    data().APP_buyCoin(true, R"({"coins":55,"ex":"2","orderID":"o-1"})");
    // This text is not JSON. The list of records must still end up empty, so a record that cannot
    // be read does not stay in it for ever.
    data().addPaymentRecord("not a purchase");
    answerFromServer(backend);
    EXPECT_TRUE(data().getPaymentRecords().empty());
    data().paymentVertify(true, R"({"orderID":"o-1","msg":"fine"})");
    answerFromServer(backend);

    // A purchase of the publisher's platform is credited by the back-end, once.
    backend.post("userPay", R"({"userName":")" + name + R"(","orderID":"v-9","coins":30})");
    data().APP_buyCoin(true, R"({"channel":"vanta_game_android","orderID":"v-9"})");
    answerFromServer(backend);
    // 20 to start with, 100 from the first order and 30 from this one.
    EXPECT_EQ(user().money, 20 + 100 + 30);
    // Asking for an order that was already credited must add nothing.
    data().getServerMoney("v-9");
    answerFromServer(backend);
    EXPECT_EQ(user().money, 150);

    data().setPlatUserId(R"({"userID":"p-1"})");
    answerFromServer(backend);
    EXPECT_EQ(data().getUserName(), name);
    std::vector<std::vector<std::string>> dialogs;
    // These hooks are built from nothing, so send has to be set again for the test to go on
    // catching requests; the others remain empty.
    GameDataHooks hooks;
    hooks.send = [this](const std::string& a, const std::string& b, GameDataHooks::Reply r) {
        sent.push_back({a, b, false, std::move(r)});
    };
    hooks.showChangeAppDialog = [&](const std::string&, const std::string&, const std::string&, const std::string&,
                                    const std::vector<std::string>& files) { dialogs.push_back(files); };
    data().setHooks(hooks);
    data().userTransferBefore("New Farm", "com.example.new", "Main", "https://example.invalid");
    answerFromServer(backend);
    ASSERT_EQ(dialogs.size(), 1u);
    // The list of files to move starts with the save itself.
    EXPECT_EQ(dialogs[0].front(), GameData::kSaveFile);
}

// The first call fetches the list and announces 1 when the answer is in. The second finds it
// already fetched, sends nothing and announces 0 at once. The end of the test shows a use of the
// list: a friend asked for help is no longer offered.
TEST_F(PlayerServerTest, TheSentListIsAskedForOncePerRun)
{
    socialFriends = {{"friend-2", "Rowan", ""}};
    start();
    data().FBLogin();
    answerFromServer(backend);
    recorder->watch("notify_get_send_list");
    data().getSendMessage();
    answerFromServer(backend);
    data().getSendMessage();
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(recorder->heard, (std::vector<std::string>{"notify_get_send_list 1", "notify_get_send_list 0"}));
    std::vector<Friend*> helpers;
    data().getHelpBlockFriendList(helpers);
    data().sendHelpMessage(helpers);
    answerFromServer(backend);
    helpers.clear();
    data().getHelpBlockFriendList(helpers);
    EXPECT_TRUE(helpers.empty());
}

} // namespace
} // namespace test
