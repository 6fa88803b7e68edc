/*
 * Checks how the game talks to its host platform through plugin actions and how the host's answers
 * find their way back. An action goes out as JSON with a running session number; the tests read it
 * from the fake host and feed answers in with fromHost(). Answers sent as message 255 drive login
 * and logout, while those sent as 256 must match a session that is still open. An answer can
 * change a login flag, run a callback or be posted to listeners under its actNotifyName, and the
 * tests check which of these happens.
 */
#include "MGF/Plat/MGF_Plat.h"

#include "MGF/Plat/MGF_Plat_Review.h"
#include "MGF/Plat/MGF_Plat_Session.h"
#include "tests/platform/HostFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>
#include <rapidjson/document.h>

#include <string>

namespace test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Heard = std::pair<std::string, std::string>;

class MGF_Plat_ActionsTest : public HostFixture
{
protected:
    // The list of open sessions is static, so ids left over here would show up in the next test.
    ~MGF_Plat_ActionsTest() override { MGF_Plat_Session::m_vSessions.clear(); }

    // Valid only after a plugin message has been sent, as back() on an empty list is undefined.
    const SentPluginMessage& lastPlugin() const { return host->pluginMessages.back(); }
};

TEST_F(MGF_Plat_ActionsTest, ActionsCarryARunningNumberAndTheirParametersInKeyOrder)
{
    MGF_Plat::doAction("Plugin", "act", "", {});
    // Given with z before a, and sent as a before z after the two fixed fields. The quotes in the
    // value must arrive escaped.
    MGF_Plat::doAction("Plugin", "act", "done", {{"z", "last"}, {"a", "first \"quoted\""}});
    ASSERT_EQ(host->pluginMessages.size(), 2u);
    // The number runs on for the life of the process, whatever earlier tests sent.
    rapidjson::Document first;
    first.Parse(host->pluginMessages[0].json.c_str());
    ASSERT_TRUE(first.IsObject() && first.HasMember("actSession") && first["actSession"].IsString());
    // The number travels as a JSON string. The first one is taken as the base and the second must
    // be exactly one higher.
    const int number = std::stoi(first["actSession"].GetString());
    EXPECT_EQ(host->pluginMessages[0].json, R"({"actNotifyName":"","actSession":")" + std::to_string(number) + R"("})");
    EXPECT_EQ(host->pluginMessages[1].plugin, "Plugin");
    EXPECT_EQ(host->pluginMessages[1].action, "act");
    EXPECT_EQ(host->pluginMessages[1].json, R"({"actNotifyName":"done","actSession":")" + std::to_string(number + 1) +
                                                R"(","a":"first \"quoted\"","z":"last"})");
}

TEST_F(MGF_Plat_ActionsTest, LoginAnswerSetsTheFlagCallsBackAndStillPosts)
{
    std::vector<std::string> logins;
    MGF_Plat::plat_login("vanta", [&logins](const std::string& platform, bool ok, const std::string& answer) {
        logins.push_back(platform + (ok ? " ok " : " failed ") + answer);
    });
    // The short name "vanta" is turned into a full plugin name; a name such as "other" in the next
    // test is used as it stands.
    EXPECT_EQ(lastPlugin().plugin, "GamePlugin_Sdk_Vanta");
    EXPECT_EQ(lastPlugin().action, "plat_login");
    recorder->listen("LOGGED");

    const std::string refused =
        R"({"actName":"plat_login","actStatus":"cancel","plat":"vanta","actNotifyName":"LOGGED"})";
    // A cancelled login sets no flag and runs no callback, yet listeners still get it.
    fromHost(255, refused);
    EXPECT_EQ(MGF_Plat::plat_hasLogin("vanta"), 0);
    EXPECT_THAT(logins, IsEmpty());

    // The space after the first comma is deliberate input: the callback receives the answer
    // written out anew without it, while listeners receive the text exactly as it came.
    const std::string answer =
        R"({"actStatus":"success", "actName":"plat_login","plat":"vanta","actNotifyName":"LOGGED","uid":7})";
    fromHost(255, answer);
    EXPECT_EQ(MGF_Plat::plat_hasLogin("vanta"), 1);
    EXPECT_THAT(logins, ElementsAre(R"(vanta ok {"actStatus":"success","actName":"plat_login","plat":"vanta",)"
                                    R"("actNotifyName":"LOGGED","uid":7})"));
    EXPECT_THAT(recorder->heard, ElementsAre(Heard{"LOGGED", refused}, Heard{"LOGGED", answer}));
}

TEST_F(MGF_Plat_ActionsTest, EmptyCallbackRemovesTheOldOneAndLogoutClearsTheFlag)
{
    int logins = 0;
    MGF_Plat::plat_login("vanta", [&logins](auto&&...) { ++logins; });
    // An empty function does not replace the old callback with a blank one to be called; it takes
    // the entry away, and a successful answer then only sets the flag.
    MGF_Plat::plat_login("vanta", {});
    fromHost(255, R"({"actName":"plat_login","actStatus":"success","plat":"vanta"})");
    EXPECT_EQ(logins, 0);

    int logouts = 0;
    MGF_Plat::plat_logout("other", [&logouts](auto&&...) { ++logouts; });
    EXPECT_EQ(lastPlugin().plugin, "other");
    // Clears the flag that the login above had set, and must not run the callback registered for
    // "other". That is why logouts is 1 and not 2 after the next answer.
    fromHost(255, R"({"actName":"plat_logout","actStatus":"success","plat":"vanta"})");
    EXPECT_EQ(MGF_Plat::plat_hasLogin("vanta"), 0);
    fromHost(255, R"({"actName":"plat_logout","actStatus":"success","plat":"other"})");
    EXPECT_EQ(logouts, 1);
    // JSON that is no object and text that is no JSON are both dropped without any change.
    fromHost(255, "[1]");
    fromHost(255, "{broken");
    EXPECT_EQ(MGF_Plat::plat_hasLogin("other"), 0);
}

TEST_F(MGF_Plat_ActionsTest, SessionsStayOpenUntilAnsweredOnce)
{
    // actMsg() records the session as open, which doAction() alone does not need. Parameters go
    // out in key order, and an empty list is sent as [] and not left out.
    MGF_Plat_Session::actMsg("SystemDialog", "jumpNewApp", "CLOSED", {{"b", "2"}, {"a", "1"}},
                             {{"list", {"x", "y"}}, {"empty", {}}});
    ASSERT_EQ(MGF_Plat_Session::m_vSessions.size(), 1u);
    const std::string id = MGF_Plat_Session::m_vSessions.front();
    EXPECT_EQ(lastPlugin().json,
              R"({"actNotifyName":"CLOSED","actSession":")" + id + R"(","a":"1","b":"2","empty":[],"list":["x","y"]})");

    recorder->listen("CLOSED");
    LogCapture log;
    const std::string answer = R"({"actSession":")" + id + R"(","actNotifyName":"CLOSED","actStatus":"ok"})";
    fromHost(256, answer);
    // The first answer closed the session, so the same text no longer matches one. It is logged
    // and not posted, and heard keeps a single entry.
    fromHost(256, answer);
    EXPECT_THAT(recorder->heard, ElementsAre(Heard{"CLOSED", answer}));
    EXPECT_TRUE(log.contains("session isn't right"));
    EXPECT_THAT(MGF_Plat_Session::m_vSessions, IsEmpty());
}

TEST_F(MGF_Plat_ActionsTest, EqualSessionIdsCloseOneAtATime)
{
    MGF_Plat_Session::m_vSessions = {"7", "8", "7"};
    // Equal ids are removed one per call from the front: 7 8 7 becomes 8 7, then 8, and the third
    // call finds nothing and returns false.
    EXPECT_TRUE(MGF_Plat_Session::removeSession("7"));
    EXPECT_THAT(MGF_Plat_Session::m_vSessions, ElementsAre("8", "7"));
    EXPECT_TRUE(MGF_Plat_Session::removeSession("7"));
    EXPECT_FALSE(MGF_Plat_Session::removeSession("7"));
}

TEST_F(MGF_Plat_ActionsTest, ReviewSessionAnswerGoesToTheReviewAndPostsNothingElse)
{
    MGF_App::getInstance()->m_appInfo.m_strVersion = "2.0";
    recorder->listen("RATED");
    // Listening to both names shows that the review keeps its internal answer to itself and passes
    // on only the name it was given.
    recorder->listen("MGF_Plat_Review");
    MGF_Plat_Review::showSystemReview("RATED", "Rate us?", "16");
    const std::string id = MGF_Plat_Session::m_vSessions.at(0);
    EXPECT_EQ(lastPlugin().action, "rateApp");
    // The request carries the review's own name in place of "RATED", so the answer comes back to
    // the review first.
    EXPECT_EQ(lastPlugin().json, R"({"actNotifyName":"MGF_Plat_Review","actSession":")" + id +
                                     R"(","tips":"Rate us?","title":"","url":""})");
    // A "done" answer closes the question: "RATED" is posted with an empty text, the host is sent
    // message 15, and no further review may be asked.
    fromHost(256, R"({"actSession":")" + id + R"(","actNotifyName":"MGF_Plat_Review","actStatus":"done"})");
    EXPECT_THAT(recorder->heard, ElementsAre(Heard{"RATED", ""}));
    EXPECT_EQ(lastSent(), (SentMessage{15, "1"}));
    EXPECT_EQ(MGF_Plat_Review::canReview(), 0);
}

} // namespace
} // namespace test
