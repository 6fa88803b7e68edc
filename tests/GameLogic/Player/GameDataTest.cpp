#include "GameLogic/Player/GameData.h"

#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/core/Clock.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

namespace test {
namespace {

TEST(GameDataTest, OneInstanceStartsEmpty)
{
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data, GameData::getInstance());
    EXPECT_EQ(data->GetUserData()->lives, 0);
    EXPECT_EQ(data->GetUserData()->money, 0);
    EXPECT_TRUE(data->GetUserData()->checkPoints.empty());
    // Its own reference keeps it beyond its listeners.
    MGF_App::getInstance()->removeNotifyListener(data);
    EXPECT_GE(data->referenceCount(), 1);
}

// The host may start the game again in the process: each game has its own instance, and an answer to the last
// one's request that comes late changes no player and writes no save.
TEST(GameDataTest, AGameEndedLetsGoOfItsInstanceAndItsLateAnswers)
{
    WritableFolder folder;
    GameData::releaseInstance();
    const engine::Ptr<GameData> ended = GameData::getInstance();
    GameDataHooks::Reply late;
    ended->setHooks({.send = [&late](const std::string&, const std::string&, GameDataHooks::Reply reply) {
        late = std::move(reply);
    }});
    ended->loginToServer();
    ASSERT_TRUE(late);
    GameData::releaseInstance();
    EXPECT_NE(GameData::getInstance(), ended.get());

    late(true, R"({"userData":{"userName":"late"}})");
    EXPECT_EQ(ended->getUserName(), "");
    EXPECT_EQ(GameData::getInstance()->getUserName(), "");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / GameData::kSaveFile));
    GameData::releaseInstance();
}

// The social service's answers come late as well: a login or a friend list for an ended game's player sends
// nothing to the back-end and fills in no player.
TEST(GameDataTest, AGameEndedDropsTheSocialServicesLateAnswers)
{
    WritableFolder folder;
    GameData::releaseInstance();
    const engine::Ptr<GameData> ended = GameData::getInstance();
    GameDataHooks::LoginResult login;
    int sent = 0;
    ended->setHooks({.send = [&sent](const std::string&, const std::string&, const GameDataHooks::Reply&) { ++sent; },
                     .socialLogin = [&login](GameDataHooks::LoginResult done) { login = std::move(done); }});
    ended->FBLogin();
    ASSERT_TRUE(login);
    GameData::releaseInstance();

    const SocialUserData user{"fb-1", "Late", ""};
    login(&user, true);
    EXPECT_EQ(sent, 0);
    EXPECT_EQ(ended->getFBId(), "");
    GameData::releaseInstance();
}

TEST(GameDataTest, InterstitialPeriodsFollowTheChannel)
{
    struct Case
    {
        int channel, ad1, ad2, ad3;
    };
    for (const Case& c :
         {Case{10, 8, 2, 2}, Case{11, 8, 2, 2}, Case{300, 0, 0, 0}, Case{-1, 0, 0, 0}, Case{100, 3, 2, 1}}) {
        auto model = engine::make<Abs_MGF_GameModel>();
        model->m_nNetChannelID = c.channel;
        MGF_App::getInstance()->setModel(model.get());
        const auto data = engine::make<GameData>();
        EXPECT_EQ((std::vector<int>{data->ad1, data->ad2, data->ad3}), (std::vector<int>{c.ad1, c.ad2, c.ad3}))
            << c.channel;
    }
    // The application lives on for the next test, without these channels.
    MGF_App::getInstance()->setModel(nullptr);
}

TEST(GameDataTest, DrawsStayInTheirRange)
{
    const auto data = engine::make<GameData>();
    data->seedRandom(7);
    EXPECT_EQ(data->getRandomInt(4, 4), 4);
    std::vector<int> seen(101, 0);
    for (int i = 0; i < 5000; ++i) {
        const int value = data->getRandomInt(0, 100);
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 100);
        ++seen[static_cast<std::size_t>(value)];
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[100], 0);
}

// The generator is seeded from the clock at start-up, so two starts do not draw the same drops.
TEST(GameDataTest, TwoStartsDrawDifferently)
{
    engine::clock::setManual(1800000000);
    const auto first = engine::make<GameData>();
    engine::clock::setManual(1800000100);
    const auto second = engine::make<GameData>();
    engine::clock::useSystemClock();
    std::vector<int> a, b;
    for (int i = 0; i < 8; ++i) {
        a.push_back(first->getRandomInt(0, 1000));
        b.push_back(second->getRandomInt(0, 1000));
    }
    EXPECT_NE(a, b);
}

} // namespace
} // namespace test
