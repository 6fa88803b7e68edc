/*
 * Checks the thin service wrappers around the host platform: system requests, ads, reviews,
 * payments, sharing and analytics. Most calls turn into one numbered message with a text or JSON
 * payload, which the fake host records in order, so many tests make a run of calls and compare the
 * whole list. Dialogs take the plugin route instead and open a session. Reviews and payments also
 * keep state that outlives a call, in the settings or in a shared model, and their tests depend on
 * the order of the steps.
 */
#include "MGF/Plat/MGF_Plat.h"

#include "MGF/Plat/MGF_Plat_Ad.h"
#include "MGF/Plat/MGF_Plat_Analytics.h"
#include "MGF/Plat/MGF_Plat_Google_Services.h"
#include "MGF/Plat/MGF_Plat_Pay.h"
#include "MGF/Plat/MGF_Plat_Review.h"
#include "MGF/Plat/MGF_Plat_SNS_Facebook.h"
#include "MGF/Plat/MGF_Plat_Session.h"
#include "MGF/Plat/talkData.h"
#include "engine/io/Settings.h"
#include "tests/platform/HostFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using ::testing::ElementsAre;

class MGF_Plat_ServicesTest : public HostFixture
{
protected:
    // The dialogs below are never answered, so their sessions are still open when the test ends.
    ~MGF_Plat_ServicesTest() override { MGF_Plat_Session::m_vSessions.clear(); }
};

TEST_F(MGF_Plat_ServicesTest, SystemRequestsAndDialogs)
{
    MGF_Plat::showUrl("https://example.invalid/app");
    MGF_Plat::logEvent("level_up");
    MGF_Plat::os_system_service("ping", {});
    MGF_Plat::os_system_service_getIpByHostname("back.end");
    MGF_Plat::doSdkFunc("sdk_vanta", "setUserID", "VANTA_SET_USERINFO", {{"playerID", "p"}, {"playerAreaID", "1"}});
    // The whole list is compared, so a missing, extra or reordered message fails. Looking up a
    // host name is just service 90 with a fixed func, and the info keys are sorted: playerAreaID
    // comes before playerID although it was given second.
    EXPECT_THAT(host->messages,
                ElementsAre(SentMessage{2, "https://example.invalid/app"}, SentMessage{8, "level_up"},
                            SentMessage{90, R"({"func":"ping","info":{}})"},
                            SentMessage{90, R"({"func":"getIpByHostname","info":{"hostname":"back.end"}})"},
                            SentMessage{80, R"({"sdk":"sdk_vanta","func":"setUserID","notify":"VANTA_SET_USERINFO",)"
                                            R"("info":{"playerAreaID":"1","playerID":"p"}})"}));

    // The upgrade dialog takes its url from here, which is why the field is empty in the JSON
    // below.
    MGF_App::getInstance()->m_appInfo.m_strDownloadUrl = "";
    MGF_Plat::showUpgardeVersionDialog("New!");
    MGF_Plat::showChangeAppDialog("T", "C", "U", "pk", "cls", {});
    ASSERT_EQ(host->pluginMessages.size(), 2u);
    // Each dialog added one id, in the order of the calls, so sessions[0] and sessions[1] belong
    // to the first and second message.
    const auto& sessions = MGF_Plat_Session::m_vSessions;
    EXPECT_EQ(host->pluginMessages[0].json, R"({"actNotifyName":"","actSession":")" + sessions[0] +
                                                R"(","force":"yes","tips":"New!","title":"","url":""})");
    // Lists follow all the text parameters: fileList stands after url, though by key alone it
    // would come before pk.
    EXPECT_EQ(host->pluginMessages[1].json, R"({"actNotifyName":"","actSession":")" + sessions[1] +
                                                R"(","cls":"cls","context":"C","pk":"pk","title":"T","url":"U",)"
                                                R"("fileList":[]})");
    EXPECT_EQ(host->pluginMessages[1].plugin, "SystemDialog");
    EXPECT_EQ(host->pluginMessages[1].action, "jumpNewApp");
}

TEST_F(MGF_Plat_ServicesTest, AdRequestsAndReadiness)
{
    MGF_Plat_Ad::showAd(MGF_Plat_Ad::FullScreen, "house,mopub");
    MGF_Plat_Ad::hideAd();
    MGF_Plat_Ad::postAdReadyStatus(0, {"chartboost"});
    // An empty list is still sent, with an empty text. The number passed first does not appear in
    // the payload.
    MGF_Plat_Ad::postAdReadyStatus(0, {});
    EXPECT_THAT(host->messages, ElementsAre(SentMessage{40, R"({"action":"show","type":2,"plat":"house,mopub"})"},
                                            SentMessage{40, R"({"action":"hide","type":0,"plat":""})"},
                                            SentMessage{42, "chartboost"}, SentMessage{42, ""}));
    // Ready means that at least one of the named networks is, so an empty list is not ready.
    EXPECT_FALSE(MGF_Plat_Ad::getAdReadyStatus(0, {}));
    MGF_Plat_Ad::setAdReadyStatus(0, "chartboost", true);
    // The later status replaces the earlier one. The next line sets an empty name to ready, and
    // the check shows that such an entry does not count either.
    MGF_Plat_Ad::setAdReadyStatus(0, "chartboost", false);
    MGF_Plat_Ad::setAdReadyStatus(0, "", true);
    EXPECT_FALSE(MGF_Plat_Ad::getAdReadyStatus(0, {"chartboost", ""}));
}

TEST_F(MGF_Plat_ServicesTest, ReviewIsAskedOncePerVersionAndPlace)
{
    engine::Settings& settings = engine::Settings::instance();
    // No question is out, whatever an earlier test in this process asked.
    MGF_Plat_Review::canReviewWithInfo("");
    // Settings outlive a test, so the review starts here as if it had never been asked.
    for (const char* key : {"review_version", "review_model", "review_info"})
        settings.remove(key);
    MGF_App::getInstance()->m_appInfo.m_strVersion = "1.0";
    MGF_Plat_Review::commit_cancelReview(MGF_Plat_Review::Later);
    EXPECT_EQ(settings.getString("review_info"), "") << "nothing was asked yet";

    // Asking also stores the current version, which is what a later version is compared with to
    // start over.
    EXPECT_EQ(MGF_Plat_Review::canReview(), 1);
    EXPECT_EQ(settings.getString("review_version"), "1.0");
    // A true answer makes "16" the question that is out. Later then records that place, so "16" is
    // closed while "26" can still ask.
    EXPECT_TRUE(MGF_Plat_Review::canReviewWithInfo("16"));
    MGF_Plat_Review::commit_cancelReview(MGF_Plat_Review::Later);
    EXPECT_FALSE(MGF_Plat_Review::canReviewWithInfo("16"));
    EXPECT_TRUE(MGF_Plat_Review::canReviewWithInfo("26"));
    // "26" has been asked but not answered, so the last recorded place is still "16".
    EXPECT_EQ(MGF_Plat_Review::getLastCommitInfo(), "16");

    LogCapture log;
    MGF_Plat_Review::canReviewWithInfo("16");
    MGF_Plat_Review::commit_cancelReview(MGF_Plat_Review::Later);
    // The place has had its answer, so this is logged and no dialog request reaches the host.
    MGF_Plat_Review::showSystemReview("RATED", "tips", "16");
    EXPECT_TRUE(log.contains("has review"));
    EXPECT_TRUE(host->pluginMessages.empty());

    MGF_Plat_Review::commit_review();
    EXPECT_EQ(lastSent(), (SentMessage{15, "1"}));
    // A committed review closes every place for this version, not just the one that was asked.
    for (const char* info : {"16", "26", ""})
        EXPECT_FALSE(MGF_Plat_Review::canReviewWithInfo(info)) << info;
    // Even with the stored value overwritten, the review stays closed for this version.
    settings.setInt("review_model", 3);
    EXPECT_EQ(MGF_Plat_Review::canReview(), 0);

    // A new version starts over: "16" may ask again and the 3 written above is back to 0. The
    // default of -1 in the check tells a stored 0 from a missing entry.
    MGF_App::getInstance()->m_appInfo.m_strVersion = "1.1";
    EXPECT_TRUE(MGF_Plat_Review::canReviewWithInfo("16"));
    EXPECT_EQ(settings.getInt("review_model", -1), 0);
}

TEST_F(MGF_Plat_ServicesTest, PaymentRecordsInJson)
{
    MGF_Plat_Pay_Model_Transaction_RequestInfo request;
    // A new request starts with both rates at 100 and the rest empty or zero.
    EXPECT_EQ(request.toJsonString(), R"({"productId":"","requestInfo":"","productTag":0,"priceRate":100,)"
                                      R"("amountRate":100,"requestMode":0,"requestTag":0,"requestTime":0})");
    // A field that is missing from the JSON is set to zero and does not keep its default, so the
    // rates drop from 100 to 0.
    EXPECT_TRUE(request.parseFromJsonString("{}"));
    EXPECT_EQ(request.priceRate, 0);
    EXPECT_EQ(request.amountRate, 0);

    request.productId = "kept";
    LogCapture log;
    // Text that does not parse and JSON that is no object both fail before any field is written,
    // so the old productId stays.
    EXPECT_FALSE(request.parseFromJsonString("{oops"));
    EXPECT_FALSE(request.parseFromJsonString("[]"));
    EXPECT_EQ(request.productId, "kept");
    EXPECT_TRUE(log.contains("parse json string[{oops] GetParseError"));

    MGF_Plat_Pay_Model_Transaction_ResponseInfo response;
    // A number given as a string is not converted: purchaseTime reads as 0, yet the parse as a
    // whole succeeds.
    EXPECT_TRUE(response.parseFromJsonString(R"({"purchaseTime":"12","orderID":"o","purchaseAmount":0.5,)"
                                             R"("productCount":3})"));
    EXPECT_EQ(response.purchaseTime, 0);
    EXPECT_EQ(response.orderID, "o");
    EXPECT_FLOAT_EQ(response.purchaseAmount, 0.5f);
    // 4294967297 is 2^32 + 1, so keeping 32 bits leaves 1.
    EXPECT_TRUE(response.parseFromJsonString(R"({"purchaseTime":4294967297})"));
    EXPECT_EQ(response.purchaseTime, 1) << "the low 32 bits";

    MGF_Plat_Pay_Model_Transaction_RequestInfo moved = std::move(request);
    EXPECT_EQ(moved.productId, "kept");
    EXPECT_EQ(request.productId, ""); // NOLINT(bugprone-use-after-move): a move empties the texts

    // The entry put in beforehand shows that the list is emptied even though the call returns -1.
    std::vector<MGF_Plat_Pay_Model_ProductInfo> products{{"left", "over", 1}};
    EXPECT_EQ(MGF_Plat_Pay::getProductInfo(products), -1);
    EXPECT_TRUE(products.empty());
    EXPECT_TRUE(MGF_Plat_Pay::pay(moved));
    // pay() stores the request in the shared model and adds nothing to host->messages; the only
    // entry there comes from verifyPay().
    EXPECT_EQ(MGF_Plat_Pay_Model::instance().requests.size(), 1u);
    MGF_Plat_Pay::verifyPay("receipt");
    EXPECT_THAT(host->messages, ElementsAre(SentMessage{19, "receipt"}));
}

TEST_F(MGF_Plat_ServicesTest, SocialSharingGoogleServicesAndAnalytics)
{
    MGF_Plat_Google_Services::plus();
    MGF_Plat_Google_Services::share("Look");
    MGF_Plat_SNS_Facebook::doAction_like();
    // Without recipients the "to" field is left out altogether and not sent as an empty array.
    MGF_Plat_SNS_Facebook::doAction_share("T", "D", {});
    MGF_Plat_SNS_Facebook::doAction_share("T", "D", {"a", "b"});
    MGF_Plat_Analytics::onLevel_finish(12);
    // The reason "quit" is accepted but does not appear in the payload.
    MGF_Plat_Analytics::onLevel_fail(12, "quit");
    // The coins are written as a floating-point number in short form, so 1000000 arrives as 1e+06.
    MGF_Plat_Analytics::onPay(1000000, 0.99, 0);
    EXPECT_THAT(
        host->messages,
        ElementsAre(SentMessage{50, R"({"func":"plus","info":""})"},
                    SentMessage{50, R"({"func":"share","info":"Look"})"}, SentMessage{38, ""},
                    SentMessage{39, R"({"title":"T","description":"D"})"},
                    SentMessage{39, R"({"title":"T","description":"D","to":["a","b"]})"},
                    SentMessage{70, R"({"plugintype":"analytics","func":"onLevel","info":{"op":"finish","lvl":12}})"},
                    SentMessage{70, R"({"plugintype":"analytics","func":"onLevel","info":{"op":"fail","lvl":12}})"},
                    SentMessage{70, R"({"plugintype":"analytics","func":"onPay","info":{"gameCoins":1e+06,)"
                                    R"("money":0.99,"channel":0}})"}));

    // Without a renderer the capture fails; the share goes out all the same, once the capture reports.
    MGF_Plat_SNS_Facebook::doAction_shareshotscreen("T", "D", {});
    // The share waits for the capture to report, which takes a frame.
    frame();
    EXPECT_EQ(lastSent().id, 39);
    // The folder in front of the picture's name differs between runs, so it is matched by a
    // pattern that must cover the whole payload.
    EXPECT_THAT(lastSent().payload,
                ::testing::MatchesRegex(R"(\{"title":"T","description":"D","img":".*shortCut\.png"\})"));

    talkData* talk = talkData::getInstance();
    // Null and empty arguments have to be accepted here, as has text outside ASCII. The calls give
    // nothing back to compare, so the test only checks that the shared instance stays the same.
    talk->onBuyRequest(nullptr, "", 0.99, "USD", 100, nullptr);
    talk->createItem("钻石", "视频广告", "5");
    talk->onLevelFailed(nullptr, nullptr);
    EXPECT_EQ(talk, talkData::getInstance());
}

} // namespace
} // namespace test
