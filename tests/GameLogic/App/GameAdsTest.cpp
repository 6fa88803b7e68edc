/*
 * Starts the game, puts a recording transport in the host's place and compares each advertising
 * call with the exact message it sends. The transport goes in after the start, so the record
 * begins with the calls made here.
 */
#include "GameLogic/Common/GameUtils.h"
#include "GameLogic/Player/GameData.h"
#include "platform/PlatMsgId.h"
#include "tests/platform/HostFixture.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

// The game's advertising calls reach the host once the application has started: the reward video, the networks'
// readiness and the banner, which a paying player is spared.
TEST(GameAdsTest, TheStartedGameAsksTheHostForItsAds)
{
    test::GameHarness game;
    auto owned = std::make_unique<test::RecordingTransport>();
    // Ownership moves to the platform layer in the next line, so this plain pointer is kept for
    // reading the messages; it must not be used once the transport is replaced at the end.
    test::RecordingTransport* host = owned.get();
    plat_setTransport(std::move(owned));
    const int ad = toInt(PlatMsgId::Ad);

    GameUtils::showAdReward();
    ASSERT_FALSE(host->messages.empty());
    EXPECT_EQ(host->messages.back(),
              (test::SentMessage{ad, R"({"action":"show","type":2,"plat":"chartboost,adcolony"})"}));

    GameUtils::postMsgReadyAdReward();
    EXPECT_EQ(host->messages.back(), (test::SentMessage{toInt(PlatMsgId::AdReadyStatus), "chartboost"}));
    EXPECT_FALSE(GameUtils::isReadyAdReward());
    plat_receive(std::to_string(toInt(PlatMsgId::AdReadyStatus)), R"({"plat":"adcolony","isReady":true})");
    game.step();
    EXPECT_TRUE(GameUtils::isReadyAdReward());

    GameData* data = GameData::getInstance();
    data->firstPurchaseDone = false;
    data->ad1 = 1;
    GameUtils::showBannerAd();
    EXPECT_EQ(host->messages.back(), (test::SentMessage{ad, R"({"action":"show","type":1,"plat":"mopub_bar"})"}));
    data->firstPurchaseDone = true;
    // Compares the count, because a repeated banner message would look just like the last one.
    const std::size_t sent = host->messages.size();
    GameUtils::showBannerAd();
    EXPECT_EQ(host->messages.size(), sent);
    // Hiding still sends its message after the first purchase.
    GameUtils::hideBannerAd();
    EXPECT_EQ(host->messages.back(), (test::SentMessage{ad, R"({"action":"hide","type":0,"plat":""})"}));

    plat_setTransport(nullptr);
}

} // namespace
