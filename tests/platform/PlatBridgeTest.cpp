/*
 * Drives the bridge between the game and its host in both directions: calls to the plat_ functions
 * are checked by what the recording host wrote down, and messages from the host by the callbacks,
 * flags and player data they change. A host message is queued by plat_receive and handled at the
 * next frame, which fromHost runs at once. Invite and purchase answers need one frame more,
 * because their handling puts off the result to a later task. SDKManager is shared by all tests
 * and holds the login, friend and invite callbacks.
 */
#include "platform/PlatBridge.h"

#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Util/MGF_Helper.h"
#include "platform/PlatMsgId.h"
#include "platform/SDKManager.h"
#include "tests/platform/FakePlayerData.h"
#include "tests/platform/HostFixture.h"

#include <gmock/gmock.h>

#include <thread>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class PlatBridgeTest : public HostFixture
{
protected:
    PlatBridgeTest() { SDKManager::getInstance()->setPlayerData(&playerData); }
    // Runs before the member playerData is destroyed, so the manager is not left with a pointer to
    // it.
    ~PlatBridgeTest() override { SDKManager::getInstance()->setPlayerData(nullptr); }

    /// Logs in through the social service and returns what the login callback saw, as "ok id name picture".
    std::vector<std::string> loginAnswers(const std::vector<std::string>& answers)
    {
        std::vector<std::string> seen;
        SDKManager::getInstance()->loginToSocialService([&seen](SocialUserData* user, bool ok) {
            seen.push_back(ok ? "ok" : "failed");
            if (user)
                seen.back() += " " + user->id + " " + user->name + " " + user->picture;
        });
        // Each answer is handled within its own fromHost call, so the list is complete when the
        // loop ends. One login request can get several answers here: the callback stays registered
        // and adds an entry for each.
        for (const std::string& answer : answers)
            fromHost(toInt(PlatMsgId::LoginToService), answer);
        return seen;
    }

    FakePlayerData playerData;
};

TEST_F(PlatBridgeTest, ThinSendersSendOneMessageEach)
{
    // The first argument of the login, logout and friend list calls does not reach the host. The
    // flag of plat_GetFriendList selects the message: false sends 35 and true sends 36.
    plat_LoginToService(1);
    plat_LogoutSocialService(1);
    plat_GetFriendList(1, false);
    plat_GetFriendList(1, true);
    plat_RatingAlertDismiss(7);
    plat_MailToSupport("Subject", "<b>body</b>", "help@example.invalid");
    plat_RemoveLocalNofification();
    plat_PayToBuyCoin("{\"channel\":0}");
    EXPECT_THAT(host->messages,
                ElementsAre(SentMessage{33, ""}, SentMessage{34, ""}, SentMessage{35, ""}, SentMessage{36, ""},
                            SentMessage{15, "7"}, SentMessage{3, "Subject@_@<b>body</b>@_@help@example.invalid"},
                            SentMessage{13, ""}, SentMessage{16, "{\"channel\":0}"}));
}

// The texts the game puts in are the player's and the translators': quotes must not break the host's JSON.
TEST_F(PlatBridgeTest, InviteAndNotificationTextsAreEscapedInTheirOrder)
{
    // The expected texts are raw strings, so a backslash in them is a real character: the line
    // break in the notification must arrive as a backslash and an n. The friends are joined with
    // commas into one string, and the time is a bare number.
    plat_InviteFriends(1, {"a", "b"}, "Come \"farm\"");
    plat_InviteFriends(1, {}, "x");
    plat_AddLocalNotification("applicationSleepTooLong", "Back\\slash\nline", 86400, "");
    EXPECT_THAT(
        host->messages,
        ElementsAre(
            SentMessage{37, R"({"inviteInfo":"Come \"farm\"","friends":"a,b"})"},
            SentMessage{37, R"({"inviteInfo":"x","friends":""})"},
            SentMessage{12, R"({"id":"applicationSleepTooLong","body":"Back\\slash\nline","time":86400,"type":""})"}));
}

TEST_F(PlatBridgeTest, SplitKeepsEveryPiece)
{
    // There is always one piece more than there are separators: a@_@@_@b@_@ has three, which gives
    // a, an empty piece, b and another empty piece. A part of a separator, as in a@_b, does not
    // split.
    const struct
    {
        std::string text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {""}},         {"a", {"a"}}, {"a@_@b", {"a", "b"}}, {"@_@", {"", ""}}, {"a@_@@_@b@_@", {"a", "", "b", ""}},
        {"a@_b", {"a@_b"}},
    };
    for (const auto& c : cases) {
        // Starts with an old entry to show that the split replaces the vector's content and does
        // not add to it.
        std::vector<std::string> pieces{"left over"};
        plat_splitString(c.text, "@_@", pieces);
        EXPECT_EQ(pieces, c.pieces) << c.text;
    }
}

TEST_F(PlatBridgeTest, SessionFlagFollowsTheHost)
{
    // The flag opens for exactly 1 and closes for anything else, even 11. A 1 stands before each
    // closing payload, so that every false is a real change and not the state left from before.
    const std::pair<std::string, bool> cases[] = {{"1", true}, {"0", false},   {"1", true}, {"", false},
                                                  {"1", true}, {"yes", false}, {"1", true}, {"11", false}};
    for (const auto& [payload, open] : cases) {
        fromHost(32, payload);
        EXPECT_EQ(plat_IsServiceAuthorized(1), open) << payload;
    }
}

TEST_F(PlatBridgeTest, LoginAnswerFillsTheUserOnlyWhenComplete)
{
    // An answer without enough fields calls back with no user, so the entry is the bare word with
    // nothing after it.
    EXPECT_THAT(loginAnswers({"0"}), ElementsAre("failed"));
    EXPECT_THAT(loginAnswers({"id1@_@Åsa 农夫@_@http://p/1.png"}), ElementsAre("ok id1 Åsa 农夫 http://p/1.png"));
    // Short answers fail and leave the user as the last good answer left it.
    EXPECT_THAT(loginAnswers({"lonely", "id2@_@name", ""}), ElementsAre("failed", "failed", "failed"));
    EXPECT_EQ(plat_GetUserData(1)->id, "id1");
    // Three fields are enough, and a fourth is ignored.
    EXPECT_THAT(loginAnswers({"id3@_@n@_@p@_@extra"}), ElementsAre("ok id3 n p"));
}

TEST_F(PlatBridgeTest, FriendListsBecomeTriples)
{
    std::vector<std::string> friends;
    std::vector<std::string> invitable;
    const auto recordInto = [](std::vector<std::string>& into) {
        // The list holds pointers to users, so their texts are copied into the line while the
        // callback runs.
        return [&into](const std::vector<SocialUserData*>& list, bool ok) {
            std::string line = ok ? "ok" : "failed";
            for (const SocialUserData* user : list)
                line += " " + user->id + "/" + user->name + "/" + user->picture;
            into.push_back(line);
        };
    };
    SDKManager::getInstance()->getSocialFriendList(recordInto(friends));
    SDKManager::getInstance()->getSocialInviteFriendList(recordInto(invitable));
    // An empty answer is a failure, but two fields are a success with an empty list, as they make
    // no full triple. The third answer has seven fields: two triples, and a leftover 3 that is
    // dropped. Message 36 reaches the invite callback alone.
    fromHost(35, "");
    fromHost(35, "a@_@b");
    fromHost(35, "1@_@A@_@pa@_@2@_@B@_@pb@_@3");
    fromHost(36, "9@_@Z@_@pz");
    EXPECT_THAT(friends, ElementsAre("failed", "ok", "ok 1/A/pa 2/B/pb"));
    EXPECT_THAT(invitable, ElementsAre("ok 9/Z/pz"));
}

TEST_F(PlatBridgeTest, InviteAnswerDropsItsFirstFieldInALaterTask)
{
    std::vector<std::string> seen;
    SDKManager::getInstance()->inviteFriends(
        {"a"},
        [&seen](bool ok, const std::vector<std::string>& ids) {
            seen.push_back((ok ? "ok:" : "failed:") + MGF_Helper::string_join(ids, ","));
        },
        "hi");
    std::size_t answered = 0;
    // The first field is dropped and the rest are the invited ids, so request,a,b gives a and b.
    // With a single field no ids remain, and the answer counts as a failure.
    for (const char* answer : {"0", "request", "request,a,b"}) {
        // The first frame handles the message and the second runs the callback.
        plat_receive("37", answer);
        frame();
        EXPECT_EQ(seen.size(), answered) << "the callback waits for a later frame";
        frame();
        EXPECT_EQ(seen.size(), ++answered);
    }
    EXPECT_THAT(seen, ElementsAre("failed:", "failed:", "ok:a,b"));
}

TEST_F(PlatBridgeTest, PurchaseAnswerReachesThePlayerDataInALaterTask)
{
    // The first character is the result and the rest is the payload. Here 0 means success, the
    // reverse of the session flag, and an empty message is a failure with an empty payload.
    plat_receive("16", "0{\"coins\":500}");
    frame();
    EXPECT_THAT(playerData.purchases, IsEmpty());
    frame();
    fromHost(16, "1{\"coins\":500}");
    // fromHost has already run the frame that handles the message; this one runs the task that
    // tells the player data.
    frame();
    fromHost(16, "");
    frame();
    EXPECT_THAT(playerData.purchases, ElementsAre("ok {\"coins\":500}", "failed {\"coins\":500}", "failed "));
}

TEST_F(PlatBridgeTest, VerdictsDeviceIdAndRatingRequest)
{
    fromHost(17, "order 1");
    fromHost(18, "order 2");
    EXPECT_THAT(playerData.verdicts, ElementsAre("valid order 1", "invalid order 2"));

    // Empty because the fixture's constructor cleared the id that an earlier test may have left.
    EXPECT_STREQ(plat_getUUID(), "");
    fromHost(100, "device-Ω-1");
    EXPECT_STREQ(plat_getUUID(), "device-Ω-1");
    EXPECT_EQ(MGF_Plat::getUUID(), "device-Ω-1");

    // The message alone raises the request, whatever its payload. Dismissing it clears the flag
    // and sends the given number to the host as message 15.
    fromHost(14, "whatever");
    EXPECT_TRUE(SDKManager::getInstance()->shouldShowRatingAlert());
    SDKManager::getInstance()->ratingAlertDismiss(1);
    EXPECT_FALSE(SDKManager::getInstance()->shouldShowRatingAlert());
    EXPECT_EQ(lastSent(), (SentMessage{15, "1"}));
}

TEST_F(PlatBridgeTest, IdsReadLikeAtoi)
{
    // Leading blanks, a plus sign and trailing letters are accepted, while 1000 is another number
    // and not a match on its first digits. The id also serves as the payload, so a case that is
    // not taken leaves 100abc in place, which differs from all three refused texts.
    const std::pair<const char*, bool> cases[] = {{" 100", true}, {"+100", true}, {"100abc", true},
                                                  {"abc", false}, {"", false},    {"1000", false}};
    for (const auto& [id, takesDeviceId] : cases) {
        plat_receive(id, id);
        frame();
        EXPECT_EQ(std::string(plat_getUUID()) == id, takesDeviceId) << id;
    }
}

// The host calls in on a thread of its own; nothing of the game's may run there.
TEST_F(PlatBridgeTest, HostThreadOnlyHandsOverAndOrderHolds)
{
    std::vector<std::string> seen;
    // The callback notes whether a social user is available at the moment it runs, which shows the
    // session state between two messages.
    SDKManager::getInstance()->loginToSocialService([&seen](SocialUserData* user, bool ok) {
        seen.push_back(std::string(ok ? "ok " : "failed ") +
                       (SDKManager::getInstance()->getSocialUserData() ? "in" : "out") +
                       (user ? " " + user->name : ""));
    });
    std::thread hostThread([] {
        plat_receive("32", "1");
        plat_receive("33", "i@_@first@_@p");
        plat_receive("32", "0");
        plat_receive("33", "i@_@second@_@p");
    });
    // The join proves that all four messages were handed over, yet neither the callback nor the
    // flag has changed: handling waits for the game's frame.
    hostThread.join();
    EXPECT_THAT(seen, IsEmpty());
    EXPECT_FALSE(plat_IsServiceAuthorized(1));
    // One frame handles all four in order: open, login, close, login. Had the session messages
    // been applied first, both logins would have read out.
    frame();
    EXPECT_THAT(seen, ElementsAre("ok in first", "ok out second"));
}

} // namespace
} // namespace test
