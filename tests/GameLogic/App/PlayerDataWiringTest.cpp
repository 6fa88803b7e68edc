#include "GameLogic/App/PlayerDataWiring.h"

#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "platform/PlatMsgId.h"
#include "platform/SDKManager.h"
#include "platform/SDKPlayerData.h"
#include "tests/platform/HostFixture.h"
#include "tests/support/WritableFolder.h"

#include <algorithm>
#include <filesystem>

namespace test {
namespace {

/// A new player with the tables of this test's folder, which has none, whatever earlier tests loaded.
class PlayerDataWiringTest : public HostFixture
{
protected:
    PlayerDataWiringTest()
    {
        GameData::releaseInstance();
        ConfigData::getInstance()->initConfig();
    }
    ~PlayerDataWiringTest() override { GameData::releaseInstance(); }
};

TEST_F(PlayerDataWiringTest, APurchaseGoesToTheHostAndItsResultComesBackToThePlayer)
{
    tillerhaven::wirePlayerData();
    ASSERT_NE(SDKManager::getInstance()->getPlayerData(), nullptr);
    GameData& data = *GameData::getInstance();
    data.firstPurchaseDone = true;
    ASSERT_TRUE(data.buyCoin(1, 2));
    ASSERT_EQ(lastSent().id, static_cast<int>(PlatMsgId::PayToBuyCoin));
    EXPECT_EQ(lastSent().payload, R"({"channel":2, "money":0, "id":")" + data.getBuyCoinType(1) +
                                      R"(", "ex":"1","rate":100, "playerID":"", "playerAreaID":"0"})");

    const int before = data.GetUserData()->money;
    fromHost(static_cast<int>(PlatMsgId::PayToBuyCoin), R"(0{"coins":55,"ex":"1","orderID":"o-1"})");
    frame();
    EXPECT_EQ(data.GetUserData()->money, before + 55);
    // The host's analytics hears of the store purchase: no pack table here, so no price.
    EXPECT_NE(std::ranges::find(host->messages, SentMessage{static_cast<int>(PlatMsgId::Analytics),
                                                            R"({"plugintype":"analytics","func":"onPay",)"
                                                            R"("info":{"gameCoins":55,"money":0,"channel":0}})"}),
              host->messages.end());
    EXPECT_EQ(SDKManager::getInstance()->getPlayerData()->getFullLifeTime(), data.getFullLifeTime());
    EXPECT_TRUE(SDKManager::getInstance()->getPlayerData()->isLifeNotifyOn());
}

// A purchase answered after the game ended, before the next starts, must not credit a fresh player that has read
// no save and write it over the player's.
TEST_F(PlayerDataWiringTest, APurchaseAnsweredBetweenGamesWritesNoSave)
{
    WritableFolder folder;
    tillerhaven::wirePlayerData();
    tillerhaven::unwirePlayerData();
    EXPECT_EQ(SDKManager::getInstance()->getPlayerData(), nullptr);

    fromHost(static_cast<int>(PlatMsgId::PayToBuyCoin), R"(0{"coins":55,"ex":"1","orderID":"o-2"})");
    frame();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / GameData::kSaveFile));
}

} // namespace
} // namespace test
