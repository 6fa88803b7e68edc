/*
 * Checks which ad requests the game's helpers send for a given player state. A fake service is
 * installed in GameUtils, answers from fields that a test sets, and writes the requests it
 * receives as strings into a list owned by the fixture. The tests compare that list, including its
 * order, with what they expect.
 */
#include "GameLogic/Common/GameUtils.h"

#include "GameLogic/Common/GameAdServices.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Player data and a host that write down the ad requests.
class FakeAds : public GameAdServices
{
public:
    explicit FakeAds(std::vector<std::string>* sent) : sent(sent) {}
    int isNeedPlayAd() override { return due; }
    bool hasFirstPurchase() const override { return paid; }
    int getAdSwitch() const override { return ad1; }
    bool isGameMaster() const override { return gameMaster; }
    void showAd(int kind, const std::string& networks) override
    {
        sent->push_back("show " + std::to_string(kind) + " " + networks);
    }
    void hideAd() override { sent->push_back("hide"); }
    void postAdReadyStatus(int kind, const std::vector<std::string>& networks) override
    {
        // Records the first network only and needs a list that is not empty.
        sent->push_back("ready? " + std::to_string(kind) + " " + networks.front());
    }
    bool getAdReadyStatus(int, const std::vector<std::string>& networks) override
    {
        // Ready only for exactly two networks, so a positive answer also shows that the caller
        // asked for both.
        return networks.size() == 2 && ready;
    }

    std::vector<std::string>* sent;
    int due = 0;
    bool paid = false;
    int ad1 = 0;
    bool gameMaster = false;
    bool ready = false;
};

class GameUtils_AdsTest : public ::testing::Test
{
protected:
    GameUtils_AdsTest()
    {
        auto owned = std::make_unique<FakeAds>(&sent);
        // Taken before ownership moves to GameUtils. The pointer is usable only while these
        // services stay installed.
        ads = owned.get();
        GameUtils::setAdServices(std::move(owned));
    }
    // The services outlive a single test, so they are removed before the list they write to is
    // destroyed.
    ~GameUtils_AdsTest() override { GameUtils::setAdServices(nullptr); }

    std::vector<std::string> sent;
    FakeAds* ads = nullptr;
};

TEST_F(GameUtils_AdsTest, FullScreenAdsByWhatThePlayerDataDecides)
{
    struct Case
    {
        int due;
        bool gameMaster;
        const char* sent;
    };
    // With 0 due, only a game master gets an ad. An unknown value such as 7 sends nothing and logs
    // nothing.
    for (const Case& c : {Case{0, false, nullptr}, Case{0, true, "show 2 house"}, Case{1, false, "show 2 mopub"},
                          Case{2, false, "show 2 house,mopub"}, Case{7, false, nullptr}}) {
        sent.clear();
        ads->due = c.due;
        ads->gameMaster = c.gameMaster;
        test::LogCapture log;
        GameUtils::showAd();
        if (c.sent) {
            EXPECT_THAT(sent, ElementsAre(c.sent)) << c.due;
            EXPECT_TRUE(log.contains("show ad"));
        } else {
            EXPECT_THAT(sent, IsEmpty()) << c.due;
            EXPECT_EQ(log.lineCount(), 0);
        }
    }
}

TEST_F(GameUtils_AdsTest, TheBannerIsForPlayersWhoHaveNotPaidWhileTheBackEndAllowsIt)
{
    struct Case
    {
        bool paid;
        int ad1;
        bool shown;
    };
    // Payment rules the banner out even when the switch is 1, and neither 0 nor -1 turns it on.
    for (const Case& c : {Case{true, 1, false}, Case{false, 1, true}, Case{false, 0, false}, Case{false, -1, false}}) {
        sent.clear();
        ads->paid = c.paid;
        ads->ad1 = c.ad1;
        GameUtils::showBannerAd();
        EXPECT_EQ(sent, c.shown ? std::vector<std::string>{"show 1 mopub_bar"} : std::vector<std::string>{});
    }
    sent.clear();
    GameUtils::hideBannerAd();
    GameUtils::hideBannerAd();
    // Hiding is passed on each time, without remembering that the banner is already hidden.
    EXPECT_THAT(sent, ElementsAre("hide", "hide"));
}

TEST_F(GameUtils_AdsTest, RewardedVideos)
{
    GameUtils::postMsgReadyAdReward();
    GameUtils::showAdReward();
    EXPECT_THAT(sent, ElementsAre("ready? 0 chartboost", "show 2 chartboost,adcolony"));
    EXPECT_FALSE(GameUtils::isReadyAdReward());
    ads->ready = true;
    EXPECT_TRUE(GameUtils::isReadyAdReward());

    // Without services the calls do nothing and readiness is false, so the list keeps its two
    // earlier entries.
    GameUtils::setAdServices(nullptr);
    GameUtils::showAdReward();
    GameUtils::showAd();
    EXPECT_FALSE(GameUtils::isReadyAdReward());
    EXPECT_EQ(sent.size(), 2u);
}

} // namespace
