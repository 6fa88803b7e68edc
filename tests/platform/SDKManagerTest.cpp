/*
 * Drives the SDK manager from both sides: calls to it are checked by the numbered messages they
 * send to the host, and answers are played back through the host fixture to see which callback or
 * stored state they reach. The manager is a singleton that is lent the fixture's player data and,
 * in one test, a rating panel. Most payloads are compared as exact text, so the order of members
 * and the spacing count too. Some results depend on earlier steps, such as device information
 * received before a support mail is written.
 */
#include "platform/SDKManager.h"

#include "MGF/App/MGF_GameModel.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/io/FileUtils.h"
#include "platform/SDKRatePanel.h"
#include "tests/platform/FakePlayerData.h"
#include "tests/platform/HostFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SDKManagerTest : public HostFixture
{
protected:
    SDKManagerTest() { sdk().setPlayerData(&playerData); }
    // The singleton outlives the fixture, so the borrowed pointers are taken back here, while
    // playerData still exists.
    ~SDKManagerTest() override
    {
        sdk().setPlayerData(nullptr);
        sdk().setRatePanel(nullptr);
    }
    static SDKManager& sdk() { return *SDKManager::getInstance(); }

    /// The ids of the local notifications sent, with their delays.
    std::vector<std::string> scheduled() const
    {
        // Whole payloads are kept, in the order they were sent; messages with an id other than 12
        // are passed over.
        std::vector<std::string> ids;
        for (const SentMessage& message : host->messages)
            if (message.id == 12)
                ids.push_back(message.payload);
        return ids;
    }

    // Read by the manager through the pointer it was lent, so a test can change these values
    // between calls.
    FakePlayerData playerData;
};

// Ten friends go out as they are; from eleven on the list is emptied rather than cut to ten.
TEST_F(SDKManagerTest, InvitesAtMostTenFriendsAndNobodyFromALongerList)
{
    std::vector<std::string> answers;
    const auto record = [&answers](bool ok, const std::vector<std::string>& ids) {
        answers.push_back((ok ? "ok " : "failed ") + MGF_Helper::string_join(ids, ","));
    };
    const auto friends = [](int count) {
        std::vector<std::string> ids;
        for (int i = 0; i < count; ++i)
            ids.push_back("f" + std::to_string(i));
        return ids;
    };

    sdk().inviteFriends(friends(10), record, "Come");
    EXPECT_EQ(lastSent(), (SentMessage{37, R"({"inviteInfo":"Come","friends":"f0,f1,f2,f3,f4,f5,f6,f7,f8,f9"})"}));
    // The request still goes out for eleven friends, only with an empty list, which is why two
    // messages are counted below.
    sdk().inviteFriends(friends(11), record, "Come");
    EXPECT_EQ(lastSent(), (SentMessage{37, R"({"inviteInfo":"Come","friends":""})"}));
    EXPECT_EQ(host->messages.size(), 2u);

    // Answers are not paired with requests: each reaches the latest callback, in a later frame.
    fromHost(37, "request,f0,f1");
    EXPECT_THAT(answers, IsEmpty());
    frame();
    // "0" reports failure with no ids, hence "failed " with nothing after the space. In the
    // success above, the first comma-separated part is dropped and the rest are the ids.
    fromHost(37, "0");
    frame();
    EXPECT_THAT(answers, ElementsAre("ok f0,f1", "failed "));
}

TEST_F(SDKManagerTest, UserIsKnownOnlyWhileTheSessionIsOpen)
{
    sdk().loginToSocialService({});
    // The user's details come before the session opens. They are kept but withheld: once "1"
    // arrives on 32, the name is there without being sent again.
    fromHost(33, "id@_@name@_@pic");
    EXPECT_EQ(sdk().getSocialUserData(), nullptr);
    fromHost(32, "1");
    ASSERT_NE(sdk().getSocialUserData(), nullptr);
    EXPECT_EQ(sdk().getSocialUserData()->name, "name");
    sdk().logoutSocialService();
    EXPECT_EQ(lastSent(), (SentMessage{34, ""}));
    EXPECT_NE(sdk().getSocialUserData(), nullptr) << "only the host's word closes the session";
}

TEST_F(SDKManagerTest, TheLatestCallbackOfAKindTakesEveryAnswer)
{
    std::vector<std::string> seen;
    sdk().getSocialFriendList([&seen](auto, bool) { seen.push_back("first"); });
    sdk().getSocialFriendList([&seen](auto, bool) { seen.push_back("second"); });
    // The first answer does not use up the callback, and the empty one is delivered as well.
    // Unlike invitation answers, these arrive without waiting for a frame.
    fromHost(35, "a@_@b@_@c");
    fromHost(35, "");
    EXPECT_THAT(seen, ElementsAre("second", "second"));
    EXPECT_EQ(SDKManager::getServiceName(SocialService::Facebook), "Facebook");
    // A value outside the named services gives empty text.
    EXPECT_EQ(SDKManager::getServiceName(static_cast<SocialService>(2)), "");
}

TEST_F(SDKManagerTest, PurchaseTextKeepsItsLayoutAndEscapesItsValues)
{
    // The arguments are not in the order of the text: the fourth, 2, is written first as
    // "channel", and the fifth, 10, becomes "rate".
    sdk().payToBuyCoin(99, "pack", "60", 2, 10, "u", "1");
    EXPECT_EQ(
        lastSent(),
        (SentMessage{
            16, R"({"channel":2, "money":99, "id":"pack", "ex":"60","rate":10, "playerID":"u", "playerAreaID":"1"})"}));
    // The quote in the id and the backslash in the player id must each gain a backslash, or the
    // text would no longer be valid JSON.
    sdk().payToBuyCoin(1, "a\"b", "", 0, 100, "x\\y", "");
    EXPECT_EQ(lastSent().payload,
              R"({"channel":0, "money":1, "id":"a\"b", "ex":"","rate":100, "playerID":"x\\y", "playerAreaID":""})");
}

TEST_F(SDKManagerTest, SupportMailCarriesTheDeviceInformation)
{
    // The mail takes its app name, version and device lines from what this message stores, so it
    // has to come first.
    fromHost(1, R"({"version":"1.0.4","app_name":"Tillerhaven","phoneVersion":"Linux","deviceName":"Desk",)"
                R"("phoneModel":"PC"})");
    sdk().openMailToSupport();
    const std::string payload = lastSent().payload;
    EXPECT_EQ(lastSent().id, 3);
    // Subject, body and recipient are joined by "@_@". The space after the device model belongs to
    // the expected text.
    EXPECT_THAT(payload, ::testing::StartsWith("Tillerhaven Support@_@Hi,<br /><br /><br /><br /><br />System Info:"
                                               "<br />Device: Desk<br />DeviceMode: PC <br />OS: Linux<br />"
                                               "Version:1.0.4@_@"));
    // The recipient is whatever address the build names.
    EXPECT_THAT(payload, ::testing::MatchesRegex(".*Version:1\\.0\\.4@_@[^@ ]+@[^@ ]+"));
}

TEST_F(SDKManagerTest, LocalNotificationsFollowTheirConditions)
{
    // The sleep reminder is sent in each row. The one for full lives needs the switch on and a
    // time above 30, so 30 fails and 31 passes; with the switch off even 900 sends none. The
    // harvest one needs a plant time above zero and ignores the switch.
    const struct
    {
        bool switchOn;
        int fullLife;
        int plant;
        std::vector<std::string> ids;
    } cases[] = {
        {false, 900, 0, {"applicationSleepTooLong"}},
        {false, 900, 60, {"applicationSleepTooLong", "applicationFarmHarvest"}},
        {true, 30, 0, {"applicationSleepTooLong"}},
        {true, 31, 5, {"applicationLifesAreFull", "applicationSleepTooLong", "applicationFarmHarvest"}},
    };
    for (const auto& c : cases) {
        // Messages pile up on the host, so the previous row's must go before this one is counted.
        host->messages.clear();
        playerData.lifeNotifyOn = c.switchOn;
        playerData.fullLifeTime = c.fullLife;
        playerData.fastestPlantTime = c.plant;
        sdk().addLocalNotification();
        std::vector<std::string> ids;
        // The payload opens with {"id":" which is 7 characters long, so the id runs from index 7
        // to the next quote.
        for (const std::string& payload : scheduled())
            ids.push_back(payload.substr(7, payload.find('"', 7) - 7));
        EXPECT_EQ(ids, c.ids) << c.switchOn << " " << c.fullLife << " " << c.plant;
    }
    // These are the last row's messages. No strings are loaded in this test, and the body shows
    // the lookup key itself.
    EXPECT_THAT(scheduled(),
                ElementsAre(R"({"id":"applicationLifesAreFull","body":"push_fulllife","time":31,"type":""})",
                            R"({"id":"applicationSleepTooLong","body":"push_farmDanger","time":86400,"type":""})",
                            R"({"id":"applicationFarmHarvest","body":"push_farmfeed","time":5,"type":""})"));
    host->messages.clear();
    sdk().removeLocalNofification();
    EXPECT_THAT(host->messages, ElementsAre(SentMessage{13, ""}));
}

// Each reminder's words come from the shipped strings: a key that no language file has would send the host a
// reminder with nothing to say.
TEST_F(SDKManagerTest, EveryReminderCarriesTheShippedText)
{
    // The search path must be set before the model loads its configuration, as the strings are
    // read from the shipped resources.
    engine::files::setSearchPaths({(sourceFolder() / "resources/game").string()});
    auto model = engine::make<Abs_MGF_GameModel>();
    model->loadGameCfg(720, 1280);
    MGF_App::getInstance()->setModel(model.get());
    // The switch and both times meet the conditions for all three reminders at once.
    playerData.lifeNotifyOn = true;
    playerData.fullLifeTime = 600;
    playerData.fastestPlantTime = 60;
    sdk().addLocalNotification();
    const std::vector<std::string> sent = scheduled();
    ASSERT_EQ(sent.size(), 3U);
    for (const char* key : {"push_fulllife", "push_farmDanger", "push_farmfeed"}) {
        // The empty default makes a missing key show up as empty text, which the next check
        // rejects.
        const std::string text = model->getStringRes("info_other", key, "");
        EXPECT_FALSE(text.empty()) << key;
        // The quotes around the text make it match the whole body, not a part of a longer one;
        // which reminder carries it is not checked.
        EXPECT_TRUE(std::ranges::any_of(sent, [&](const std::string& payload) {
            return payload.find("\"body\":\"" + text + "\"") != std::string::npos;
        })) << key;
    }
    // The app holds a bare pointer to a model owned by this test, so it is cleared before the
    // model is destroyed.
    MGF_App::getInstance()->setModel(nullptr);
}

TEST_F(SDKManagerTest, RatingPromptOpensThroughTheInstalledPanel)
{
    struct Panel : SDKRatePanel
    {
        void showRatePanel() override { ++shown; }
        int shown = 0;
    } panel;
    // With no panel installed the request does nothing and is not saved up: the count below is 1,
    // from the later call alone.
    sdk().showRatingAlert();
    sdk().setRatePanel(&panel);
    // The free function ends at the same installed panel as the manager's own method.
    game_showRatingAlert();
    EXPECT_EQ(panel.shown, 1);
    EXPECT_TRUE(sdk().isDevicePortrait());
}

} // namespace
} // namespace test
