/*
 * Checks how GameData picks friends for invites and life messages, pays invite rewards and applies
 * received mail. Tests put friends straight into the user's list with addFriend, call a filter or
 * an action, answer the request and compare the outcome by friend id. The invite list is fetched
 * on demand: the first getCanInviteList only asks for it, and a later call fills the output once a
 * good answer has come.
 */
#include "GameLogic/Player/WaitingDialog.h"
#include "tests/GameLogic/Player/PlayerFixture.h"

#include <rapidjson/document.h>

namespace test {
namespace {

using ::testing::ElementsAre;

class FriendsTest : public PlayerFixture
{
protected:
    FriendsTest()
    {
        // The rows must be on disk before readTables runs. Each holds a total of invites and what
        // reaching it pays in beans and diamonds.
        folder.write("inviteReward.txt", "invites,beans,diamonds\n1,10,0\n3,20,1\n5,40,2\n10,80,5\n");
        readTables();
        data().loadLocalUserData();
        recorder->watch("notify_get_invite_list");
        recorder->watch("notify_invite_friend");
    }

    // Without userName the friend has no friendData at all, while an empty string gives friendData
    // with an empty name; the life filters must cope with both. The user's list shares ownership,
    // so the returned reference stays valid as more friends are added.
    Friend& addFriend(const std::string& id, bool player, const char* userName = nullptr)
    {
        auto f = std::make_shared<Friend>();
        f->id = id;
        f->isPlayer = player;
        if (userName) {
            f->friendData = std::make_unique<FriendData>();
            f->friendData->friendName = userName;
        }
        user().friends.push_back(f);
        return *f;
    }

    static std::vector<std::string> idsOf(const std::vector<Friend*>& friends)
    {
        std::vector<std::string> ids;
        ids.reserve(friends.size());
        for (const Friend* f : friends)
            ids.push_back(f->id);
        return ids;
    }
};

TEST_F(FriendsTest, InvitingPaysTheTiersPassedAndKeepsThem)
{
    for (const char* id : {"a", "b", "c", "d", "e"})
        addFriend(id, false);
    // Already a player, so this friend must not turn up among those who can be invited.
    addFriend("p", true, "player-p");

    std::vector<Friend*> out;
    data().getCanInviteList(out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(data().getInviteListSize(), 0);
    ASSERT_EQ(actions(), std::vector<std::string>{"getInviteList"});
    // "x" is no friend of this player but still counts as invited, which makes the starting total
    // 2.
    answerAll(true, R"({"inviteList":["a","x"]})");
    EXPECT_THAT(recorder->heard, ElementsAre("notify_get_invite_list "));
    data().getCanInviteList(out);
    EXPECT_THAT(idsOf(out), ElementsAre("b", "c", "d", "e"));

    // Two already invited; three more pass the tiers of 3 and 5.
    const int beans = user().bean;
    const int diamonds = user().money;
    // friends[0] is "a", who is already invited and gets dropped from the call. Three remain, and
    // the total goes from 2 to 5.
    data().inviteFriend({out[0], out[1], user().friends[0].get(), out[2]});
    ASSERT_EQ(invited.size(), 1u);
    EXPECT_THAT(invited[0], ElementsAre("b", "c", "d"));
    // Tier 3 pays 20 beans and 1 diamond, tier 5 pays 40 and 2. Tier 1 was passed before this call
    // and is not paid again.
    EXPECT_EQ(user().bean, beans + 60);
    EXPECT_EQ(user().money, diamonds + 3);
    EXPECT_EQ(recorder->heard.back(), "notify_invite_friend 60_3");
    EXPECT_EQ(queued("notify_get_invite_result"), std::vector<std::string>{"1"});
    ASSERT_EQ(actions().back(), "inviteFriend");
    rapidjson::Document body;
    body.Parse(sent.back().body.c_str());
    EXPECT_EQ(body["friendList"].Size(), 3u);
    answerAll(true, R"({"inviteList":["a","x","b","c","d"]})");
    // The reply's list replaces the known one: a, x, b, c and d make 5, not 2 + 5.
    EXPECT_EQ(data().getInviteListSize(), 5);

    // The reward is kept at once, whatever becomes of the report.
    restart();
    data().loadLocalUserData();
    EXPECT_EQ(user().bean, beans + 60);
    EXPECT_EQ(user().money, diamonds + 3);
}

TEST_F(FriendsTest, AFailedInviteOrListPaysAndReportsNothing)
{
    addFriend("a", false);
    std::vector<Friend*> out;
    data().getCanInviteList(out);
    answerAll(false, "");
    EXPECT_TRUE(recorder->heard.empty());
    // A failed answer leaves the list unknown, so this call asks again instead of treating it as
    // empty.
    data().getCanInviteList(out);
    EXPECT_EQ(actions(), std::vector<std::string>{"getInviteList"});
    answerAll(true, "not json");
    EXPECT_TRUE(recorder->heard.empty());

    // When the social service fails, nothing is paid and nothing is reported to the back-end. The
    // only trace is the queued result 0.
    socialWorks = false;
    const int beans = user().bean;
    data().inviteFriend({user().friends[0].get()});
    EXPECT_EQ(user().bean, beans);
    EXPECT_TRUE(actions().empty());
    EXPECT_EQ(queued("notify_get_invite_result"), std::vector<std::string>{"0"});
}

// The player waits for the list behind the dialog the application installs, until the answer, good or bad, comes.
TEST_F(FriendsTest, TheInviteListIsAwaitedBehindTheInstalledWaitingDialog)
{
    struct Recording final : WaitingDialog
    {
        void show(float seconds) override { calls.push_back("show " + std::to_string(int(seconds))); }
        void remove() override { calls.emplace_back("remove"); }
        std::vector<std::string> calls;
    } dialog;
    // install keeps a pointer to this local object, so it has to be withdrawn before the test
    // ends.
    WaitingDialog::install(&dialog);
    addFriend("a", false);
    std::vector<Friend*> out;

    data().getCanInviteList(out);
    EXPECT_THAT(dialog.calls, ElementsAre("show 10"));
    // A failed answer must take the dialog away too, or the player would be left waiting behind
    // it.
    answerAll(false, "");
    data().getCanInviteList(out);
    answerAll(true, R"({"inviteList":[]})");
    WaitingDialog::install(nullptr);

    EXPECT_THAT(dialog.calls, ElementsAre("show 10", "remove", "show 10", "remove"));
    EXPECT_EQ(out.size(), 0u) << "the list was asked for, not read";
    data().getCanInviteList(out);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_THAT(dialog.calls, ElementsAre("show 10", "remove", "show 10", "remove")) << "a known list needs no wait";
}

TEST_F(FriendsTest, LifeFiltersNeedABackEndNameAndSkipWhoWasMessaged)
{
    // Has friendData but no name in it, so neither filter may list this friend. "plain" has no
    // friendData and is left out as well.
    addFriend("unnamed", true, "");
    addFriend("player", true, "u-player");
    addFriend("outsider", false, "u-outsider");
    addFriend("plain", false);
    std::vector<Friend*> ask;
    std::vector<Friend*> send;
    data().getAskLifeFriendList(ask);
    data().getCanSendLifeFriendList(send);
    // Only players can be asked for a life, but one can be sent to anybody with a back-end name,
    // hence "outsider" in the second list alone.
    EXPECT_THAT(idsOf(ask), ElementsAre("player"));
    EXPECT_THAT(idsOf(send), ElementsAre("player", "outsider"));
    EXPECT_EQ(data().getFriendByUserName("u-outsider"), user().friends[2].get());
    EXPECT_EQ(data().getFriendByUserName("nobody"), nullptr);

    // The sent list the back-end returns takes a friend off the list for that kind of message only.
    data().askLifeToFriend(ask);
    ASSERT_EQ(actions(), std::vector<std::string>{"sendMessage"});
    // A key joins the friend's back-end name and the message type. Type 1 is the request for a
    // life, so "u-player" leaves the ask list and stays on the send list.
    answerAll(true, R"({"sendList":{"u-player|1":"1"}})");
    ask.clear();
    send.clear();
    data().getAskLifeFriendList(ask);
    data().getCanSendLifeFriendList(send);
    EXPECT_TRUE(ask.empty());
    EXPECT_THAT(idsOf(send), ElementsAre("player", "outsider"));
}

TEST_F(FriendsTest, AcceptingMailAppliesItsKindOnce)
{
    recorder->watch("notify_get_message");
    recorder->watch("notify_get_message_accept");
    addFriend("fb-anna", true, "anna77").name = "Anna";
    addFriend("fb-bo", true, "bo");
    // Without social authorization no request goes out, and the screen is told 0 at once.
    data().getReceiveMessage();
    EXPECT_TRUE(sent.empty());
    EXPECT_THAT(recorder->heard, ElementsAre("notify_get_message 0"));

    socialAuthorized = true;
    recorder->heard.clear();
    data().getReceiveMessage();
    // Two of the four entries survive: "zed" is not a friend and "nobar" has no separator between
    // name and type.
    answerAll(true, R"({"message":{"anna77|2":"1","zed|1":"1","bo|3":"-7-2","nobar":"1"}})");
    EXPECT_EQ(data().messageNum, 2);
    std::vector<FriendMessage*> mail;
    data().getSendedMessageList(mail);
    ASSERT_EQ(mail.size(), 2u);
    // A value is read up to its first character that is no digit.
    EXPECT_EQ(mail[1]->value, -7);

    user().lives = 2;
    // Accepting first asks the back-end to delete the message. The life is credited by the reply,
    // which names the message through its key.
    data().acceptMessage(mail[0]);
    ASSERT_EQ(actions(), std::vector<std::string>{"deleteMessage"});
    EXPECT_NE(sent[0].body.find(R"("key":"anna77|2")"), std::string::npos);
    answerAll(true, R"({"key":"anna77|2"})");
    EXPECT_EQ(user().lives, 3);
    EXPECT_THAT(recorder->heard,
                ElementsAre("notify_get_message 1", "notify_get_message_accept Anna_2", "notify_get_message 1"));
    // A second reply for the same key finds nothing left to apply.
    data().acceptMessage(mail[1]);
    answerAll(true, R"({"key":"anna77|2"})");
    EXPECT_EQ(user().lives, 3);

    // Help asked for is given back to whoever asked.
    data().acceptMessage(mail[1]);
    answerAll(true, R"({"key":"bo|3"})");
    ASSERT_EQ(actions(), std::vector<std::string>{"sendMessage"});
    // Type 3 asks for help, and the answer goes back to its sender as a message of type 4.
    EXPECT_NE(sent[0].body.find(R"("getList":["bo"],"messageType":"4")"), std::string::npos);
}

} // namespace
} // namespace test
