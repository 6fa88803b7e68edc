// The start as the desktop program plays it: the stand-in host answers the game's question about its back-end,
// and the game goes online only when the host says the back-end's name resolves.

#include "GameLogic/Common/GameWidget_GoalPiece.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Play/GameView_Play.h"
#include "GameLogic/Play/GameWidget_Abs_ChessboardBar.h"
#include "GameLogic/Play/GameWidget_PropBoxs.h"
#include "GameLogic/Play/GameWidget_PropButton.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "desktop/StandInHost.h"
#include "network/BaseDefine.h"
#include "platform/HostApi.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Paths.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace test {
namespace {

constexpr int kRemoteAdSwitch = 7;
/// More diamonds than a new player has.
constexpr int kVideoDiamonds = 1000;

class OnlineStartTest : public ::testing::Test
{
protected:
    OnlineStartTest()
    {
        m_backend.server().Post("/functions/getVersion", [this](const httplib::Request&, httplib::Response& reply) {
            ++m_versionAsks;
            reply.set_content(R"({"funSwitch":{"ad1":)" + std::to_string(kRemoteAdSwitch) + "}}", "application/json");
        });
        BaseDefine::setBaseUrlOverride(m_backend.url("/functions/"));
    }
    ~OnlineStartTest() override { tillerhaven_set_host(nullptr); }

    void useHost(bool offline) { useHost(offline, m_backend.url("/functions/")); }
    void useHost(bool offline, const std::string& backendUrl)
    {
        m_host = std::make_unique<host::StandInHost>(
            host::StandInHostOptions{m_data.path(), backendUrl, offline, false, "1.0"},
            [](int id, const std::string& payload) {
                tillerhaven_post_to_game(std::to_string(id).c_str(), payload.c_str());
            },
            nullptr);
        const TillerhavenHost table = m_host->table();
        tillerhaven_set_host(&table);
    }

    /// Frames on the game's clock, with real time between them for the back-end's reply to come back.
    static void playUntilMenu(GameHarness& game)
    {
        const float frames = (GameView_MainMenu::kStartAnswerTimeout + 3) / GameHarness::kFrame;
        for (int i = 0; i < int(frames); ++i) {
            game.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    static bool playShown(GameHarness& game)
    {
        const engine::Node* play = game.find("PlayButton");
        return play && play->isVisible();
    }

    TempFolder m_data;
    LoopbackServer m_backend;
    std::unique_ptr<host::StandInHost> m_host;
    std::atomic<int> m_versionAsks = 0;
};

TEST_F(OnlineStartTest, AnOnlineStartReadsTheRemoteConfiguration)
{
    useHost(false);
    GameHarness game;
    playUntilMenu(game);
    EXPECT_EQ(m_versionAsks, 1);
    EXPECT_EQ(GameData::getInstance()->ad1, kRemoteAdSwitch);
    EXPECT_TRUE(playShown(game));
}

TEST_F(OnlineStartTest, AnOfflineStartStillLeadsToALevelWithItsPictures)
{
    useHost(true);
    GameHarness game;
    playUntilMenu(game);
    EXPECT_EQ(m_versionAsks, 0);
    EXPECT_NE(GameData::getInstance()->ad1, kRemoteAdSwitch);
    ASSERT_TRUE(playShown(game));
    // The first level, as Play opens it for a new player: its goals and boosters show with what the start loaded.
    // The level database is the host's to install, as the desktop program does.
    std::filesystem::copy_file(buildFolder() / "res" / "map.db", game.dataFolder().path() / "game_cfg" / "map.db",
                               std::filesystem::copy_options::overwrite_existing);
    MGF_App::getInstance()->jumpView("GameView_Play", "1", 0);
    game.wait(1.5f);
    auto* play = dynamic_cast<GameView_Play*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play"));
    ASSERT_NE(play, nullptr);
    ASSERT_FALSE(play->getBar()->getGoalPieces().empty());
    EXPECT_NE(play->getBar()->getGoalPieces()[0]->getImage(), nullptr);
    ASSERT_NE(play->getPropBoxs(), nullptr);
    for (const GameWidget_PropButton* button : play->getPropBoxs()->getButtons())
        EXPECT_GT(button->getContentSize().width, 0) << "booster " << button->getPropID() << " has its icon";
}

// The map's video button, as the desktop plays it: the map asks the host which network has a video, the host says
// one has, the button shows; a tap plays it and the first video of the day pays its two diamonds.
TEST_F(OnlineStartTest, TheMapOffersTheHostsRewardVideoAndPaysForIt)
{
    useHost(true);
    GameHarness game;
    playUntilMenu(game);
    std::filesystem::copy_file(buildFolder() / "res" / "map.db", game.dataFolder().path() / "game_cfg" / "map.db",
                               std::filesystem::copy_options::overwrite_existing);
    GameData* data = GameData::getInstance();
    // A player past the map's first explanations, so that nothing but the map takes the tap.
    for (int guide = 1; guide <= 200; ++guide)
        data->setGuideIndex(guide);
    // The tutorial read the finished guides as the game started: it reads them again.
    GuideScene::getInstance()->overWriteData("");
    ASSERT_TRUE(data->playVideoAD());
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.wait(1.5f);
    const engine::Node* video = game.find("VideoButton");
    ASSERT_NE(video, nullptr);
    ASSERT_TRUE(video->isVisible()) << "the host has a video ready";

    const int diamonds = data->GetUserData()->money;
    ASSERT_TRUE(game.tap("VideoButton"));
    game.wait(1.5f);
    EXPECT_EQ(data->getVideoADId(), 1);
    EXPECT_EQ(data->GetUserData()->money, diamonds + 2);
}

// The host may start the game again in the same process: the new game has a player of its own, hears the host's
// notifications and asks the back-end the host names now, not the last game's.
TEST_F(OnlineStartTest, AGameStartedAgainInTheSameProcessStartsAfresh)
{
    useHost(false);
    {
        GameHarness game;
        playUntilMenu(game);
        ASSERT_EQ(GameData::getInstance()->ad1, kRemoteAdSwitch);
        GameData::getInstance()->AddMoney(kVideoDiamonds, true);
    }
    constexpr int kOtherAdSwitch = 5;
    LoopbackServer other;
    std::atomic<int> otherAsks = 0;
    other.server().Post("/functions/getVersion", [&](const httplib::Request&, httplib::Response& reply) {
        ++otherAsks;
        reply.set_content(R"({"funSwitch":{"ad1":)" + std::to_string(kOtherAdSwitch) + "}}", "application/json");
    });
    BaseDefine::setBaseUrlOverride(other.url("/functions/"));
    useHost(false, other.url("/functions/"));
    GameHarness again;
    playUntilMenu(again);
    EXPECT_EQ(m_versionAsks, 1);
    EXPECT_EQ(otherAsks, 1);
    GameData* data = GameData::getInstance();
    EXPECT_EQ(data->ad1, kOtherAdSwitch);
    const int diamonds = data->GetUserData()->money;
    EXPECT_LT(diamonds, kVideoDiamonds) << "the last game's player";
    MGF_App::getInstance()->postNotify("mac_notify_ad_receive", R"({"act":"finish","plat":"host","ex":"3"})", true);
    again.step();
    EXPECT_EQ(data->GetUserData()->money, diamonds + 3);
}

} // namespace
} // namespace test
