/*
 * Feeds numbered answers from the host into the platform bridge and checks what the game makes of
 * them. An answer can fill fields of the app singleton, join a queue of notifications, update the
 * record of ready ads or reach a registered callback. The payload is mostly JSON text, so the
 * cases pair a well-formed answer with ones whose members are absent or of the wrong type. The
 * queue and the callback live outside the fixture, which therefore clears both after each test.
 */
#include "MGF/Plat/MGF_Plat.h"
#include "MGF/Plat/MGF_Plat_Ad.h"
#include "platform/PlatBridge.h"
#include "tests/platform/HostFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Queued = std::pair<std::string, std::string>;

class PlatDispatcherTest : public HostFixture
{
protected:
    // The callback set in a test may hold a reference to one of its locals, so it must not stay
    // registered once that test is over.
    ~PlatDispatcherTest() override
    {
        dropQueuedNotifications();
        MGF_Plat::setCallback_system_service({});
    }
};

TEST_F(PlatDispatcherTest, AppInfoFillsTheSevenTextsAndEmptiesMissingOnes)
{
    MGF_App& app = *MGF_App::getInstance();
    fromHost(1, R"({"version":"1.2","app_name":"Tillerhaven","phoneVersion":"14","deviceName":"Desk",)"
                R"("phoneModel":"PC","app_channel":"desktop","app_dl_url":"https://example.invalid/get"})");
    EXPECT_EQ(app.m_appInfo.m_strDownloadUrl, "https://example.invalid/get");

    // The number given for phoneModel and the absent app_dl_url both end as empty text. The
    // address stored by the first message shows that a missing member clears the old value.
    fromHost(1, R"({"version":"1.3","app_name":"Tillerhaven","phoneVersion":"14","deviceName":"Desk",)"
                R"("phoneModel":7,"app_channel":"desktop"})");
    EXPECT_EQ(app.m_appInfo.m_strVersion, "1.3");
    EXPECT_EQ(app.m_appInfo.m_strAppName, "Tillerhaven");
    EXPECT_EQ(app.m_deviceInfo.m_strPhoneVersion, "14");
    EXPECT_EQ(app.m_deviceInfo.m_strDeviceName, "Desk");
    EXPECT_EQ(app.m_deviceInfo.m_strPhoneModel, "");
    EXPECT_EQ(app.m_appInfo.m_strChannel, "desktop");
    EXPECT_EQ(app.m_appInfo.m_strDownloadUrl, "");

    LogCapture log;
    // Text that does not parse leaves the stored values alone, whereas the empty array below
    // parses and, having no members, empties them.
    fromHost(1, "not json");
    EXPECT_EQ(app.m_appInfo.m_strVersion, "1.3");
    EXPECT_TRUE(log.contains("GetParseError"));
    fromHost(1, "[]");
    EXPECT_EQ(app.m_appInfo.m_strVersion, "");
    EXPECT_EQ(app.m_appInfo.m_strAppName, "");
}

TEST_F(PlatDispatcherTest, AnswersBecomeQueuedNotifications)
{
    // With a listener in place, an empty record of heard notifications proves that delivery waits.
    recorder->listen("mac_notify_Facebook_Like");
    fromHost(38, "liked");
    fromHost(39, "");
    fromHost(41, R"({"act":"finish","plat":"adcolony"})");
    fromHost(50, R"({"func":"plus","ret":false})");
    // Without "ret" nothing is queued, though "ret":false just above is.
    fromHost(50, R"({"func":"plus"})");
    // Id 80 names its own notification and queues it only for a true "ret" and a textual "notify".
    fromHost(80, R"({"func":"setUserID","ret":false,"notify":"VANTA_SET_USERINFO"})");
    fromHost(80, R"({"func":"setUserID","ret":true,"notify":"VANTA_SET_USERINFO","userID":"u1"})");
    fromHost(80, R"({"func":"setUserID","ret":true,"notify":5})");
    EXPECT_THAT(recorder->heard, IsEmpty()) << "nothing is delivered before the tick";
    EXPECT_THAT(queuedNotifications(),
                ElementsAre(Queued{"mac_notify_Facebook_Like", "liked"}, Queued{"mac_notify_Facebook_Share", ""},
                            Queued{"mac_notify_ad_receive", R"({"act":"finish","plat":"adcolony"})"},
                            Queued{"mac_notify_Google_Plus", R"({"func":"plus","ret":false})"},
                            Queued{"VANTA_SET_USERINFO",
                                   R"({"func":"setUserID","ret":true,"notify":"VANTA_SET_USERINFO","userID":"u1"})"}));
}

TEST_F(PlatDispatcherTest, AdReadinessIsRecordedAndReadyOnesAnnounced)
{
    fromHost(42, R"({"plat":"chartboost","isReady":false})");
    fromHost(42, R"({"plat":"adcolony","isReady":true})");
    // An empty name is announced, yet the last check below does not count it as ready.
    fromHost(42, R"({"plat":"","isReady":true})");
    fromHost(42, R"({"plat":"house"})");
    fromHost(42, R"({"plat":"mopub","isReady":"yes"})");
    EXPECT_THAT(queuedNotifications(),
                ElementsAre(Queued{"mac_notify_ad_ready", "adcolony"}, Queued{"mac_notify_ad_ready", ""}));
    EXPECT_FALSE(MGF_Plat_Ad::getAdReadyStatus(0, {"chartboost"}));
    // One ready name is enough: adcolony makes up for chartboost.
    EXPECT_TRUE(MGF_Plat_Ad::getAdReadyStatus(0, {"chartboost", "adcolony"}));
    EXPECT_FALSE(MGF_Plat_Ad::getAdReadyStatus(0, {"house", "mopub", ""}));
}

TEST_F(PlatDispatcherTest, SystemServiceAnswersReachTheOneCallback)
{
    // No callback is set yet, so this answer must pass without effect.
    fromHost(90, R"({"func":"getIpByHostname"})");
    std::vector<std::string> seen;
    MGF_Plat::setCallback_system_service(
        [&seen](const std::string& func, const std::string& answer) { seen.push_back(func + " " + answer); });
    fromHost(90, R"({"func":"getIpByHostname","hostname":"http://127.0.0.1:8080/"})");
    fromHost(90, R"({"hostname":"x"})");
    fromHost(90, "[]");
    EXPECT_THAT(seen, ElementsAre(R"(getIpByHostname {"func":"getIpByHostname","hostname":"http://127.0.0.1:8080/"})"));
}

TEST_F(PlatDispatcherTest, AnswersThatNeedNoHandlingDoNothing)
{
    // The payload has the members other ids act on, so the silence comes from the id alone.
    for (int id : {15, 16, 34, 40, 0, 7, 999})
        plat_msg_to_game(id, R"({"plat":"x","isReady":true,"func":"f","ret":true,"notify":"n"})");
    EXPECT_THAT(queuedNotifications(), IsEmpty());
    EXPECT_THAT(host->messages, IsEmpty());
}

} // namespace
} // namespace test
