#include "GameLogic/Menu/GameView_MainMenu.h"

#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/animation/Armature.h"
#include "engine/animation/MovementPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

namespace {

/// Long enough for the start to give up on a silent host and for the bar to run out.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;

GameView_MainMenu* menu()
{
    return static_cast<GameView_MainMenu*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu"));
}

bool shows(test::GameHarness& game, std::string_view name)
{
    const engine::Node* node = game.find(name);
    return node && node->isVisible();
}

TEST(GameView_MainMenuTest, AStartWithoutAnAnsweringHostStillReachesTheMenu)
{
    test::GameHarness game;
    ASSERT_NE(menu(), nullptr);
    EXPECT_TRUE(menu()->isLoading());
    EXPECT_FALSE(shows(game, "PlayButton"));
    // The bar creeps, but never to the end, while nothing has loaded.
    game.wait(GameView_MainMenu::kStartAnswerTimeout - 1);
    EXPECT_GT(menu()->getLoadingPercent(), 5);
    EXPECT_LE(menu()->getLoadingPercent(), 97);

    ASSERT_NE(menu()->getCharacter(), nullptr);
    EXPECT_FALSE(menu()->getCharacter()->getPlayer().isPlaying()) << "the hen waits for the menu";

    game.wait(4);
    EXPECT_FALSE(menu()->isLoading());
    EXPECT_TRUE(shows(game, "PlayButton"));
    EXPECT_TRUE(menu()->getCharacter()->getPlayer().isPlaying());
    EXPECT_TRUE(shows(game, "SettingsButton"));
    EXPECT_FALSE(shows(game, "LoadingBarContainer"));
}

TEST(GameView_MainMenuTest, TheHostsAnswerCountsOnceAndALateOneIsDropped)
{
    test::GameHarness game;
    game.wait(GameView_MainMenu::kStartAnswerTimeout + 1);
    // The start went on without the host; an answer now changes nothing.
    menu()->testHostName("getIpByHostname", R"({"info":{"code":0}})");
    menu()->onRet_getRemoteURL(true, R"({"gameConfig":{"gameVersion":"9.0","forceUpdate":1}})");
    EXPECT_EQ(GameData::getInstance()->forceUpdate, 0);
    game.wait(3);
    EXPECT_TRUE(shows(game, "PlayButton"));
    EXPECT_EQ(game.find("ActionButton_1"), nullptr);
}

TEST(GameView_MainMenuTest, AForcedUpdateStopsTheStartBehindItsAlert)
{
    test::GameHarness game;
    menu()->onRet_getRemoteURL(true, R"({"gameConfig":{"gameVersion":"2.0","forceUpdate":1}})");
    game.wait(kUntilMenu);
    EXPECT_TRUE(shows(game, "ActionButton_1"));
    EXPECT_FALSE(shows(game, "ActionButton_2"));
    EXPECT_FALSE(shows(game, "LoadingBarContainer"));
    EXPECT_EQ(game.find("PlayButton"), nullptr);
    // Its button only opens the download page: the alert stays.
    ASSERT_TRUE(game.tap("ActionButton_1"));
    game.wait(1);
    EXPECT_TRUE(shows(game, "ActionButton_1"));
}

TEST(GameView_MainMenuTest, RepliesOfOtherTypesOrOlderVersionsLetTheStartGoOn)
{
    for (const char* reply :
         {R"({"gameConfig":{"gameVersion":2.0,"forceUpdate":"1"}})",
          R"({"gameConfig":{"gameVersion":"1.10","forceUpdate":1}})", "not json", "{}",
          R"({"userTransfer":{"transfer":1,"bundle":"b","className":"c","url":"u"}})",
          R"({"funSwitch":{"userTransfer":{"transfer":1,"bundle":"","className":"c","url":"u"}}})"}) {
        SCOPED_TRACE(reply);
        test::GameHarness game;
        MGF_App::getInstance()->m_appInfo.m_strVersion = "1.9";
        GameData::getInstance()->forceUpdate = 0;
        menu()->onRet_getRemoteURL(true, reply);
        game.wait(kUntilMenu);
        EXPECT_FALSE(menu()->isLoading());
        EXPECT_TRUE(shows(game, "PlayButton"));
    }
}

TEST(GameView_MainMenuTest, AnAccountTransferTakesOverTheStart)
{
    test::GameHarness game;
    menu()->onRet_getRemoteURL(
        true, R"({"funSwitch":{"ad1":5,"userTransfer":{"transfer":1,"bundle":"b","className":"c","url":"u"}}})");
    game.wait(kUntilMenu);
    EXPECT_EQ(GameData::getInstance()->ad1, 5);
    EXPECT_TRUE(menu()->isLoading());
    EXPECT_EQ(game.find("PlayButton"), nullptr);
}

TEST(GameView_MainMenuTest, TheTitleHangsFromTheTopByItsWholeHeightInPortraitAndItsWideScaleInLandscape)
{
    test::GameHarness game;
    game.wait(kUntilMenu);
    GameView_MainMenu* view = menu();
    ASSERT_NE(view->getBackground(), nullptr) << "mainmenu_bg.jpg";
    engine::Sprite* title = view->getTitle();
    ASSERT_NE(title, nullptr);
    const engine::Size picture = title->getContentSize();
    struct Case
    {
        float width, height, y, scale;
    };
    const float fit = 0.9f * 600 / picture.width;
    const Case cases[] = {
        // Portrait: 100 below the top by the picture's whole height, whatever its scale.
        {600, 1000, 1000 - picture.height / 2 - 100, picture.width > 540 ? fit : 1.0f},
        // A wide landscape stands the title by 0.8 of its height, 40 below the top; it is then drawn whole.
        {1920, 1080, 1080 - picture.height * 0.8f / 2 - 40, 1.0f},
    };
    for (const Case& c : cases) {
        view->changeSize(c.width, c.height, c.width > c.height, 1.0f);
        EXPECT_FLOAT_EQ(title->getPositionY(), c.y) << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(title->getPositionX(), c.width / 2);
        EXPECT_FLOAT_EQ(title->getScale(), c.scale) << c.width << " x " << c.height;
    }
}

TEST(GameView_MainMenuTest, TheBackKeyAsksBeforeLeavingAndCancelOnlyCloses)
{
    test::GameHarness game;
    game.wait(kUntilMenu);
    game.pressBack();
    game.wait(1);
    ASSERT_TRUE(shows(game, "ActionButton_2"));
    ASSERT_TRUE(game.tap("ActionButton_2"));
    game.wait(1);
    EXPECT_EQ(game.find("ActionButton_2"), nullptr);
    EXPECT_FALSE(game.application().isEnding());
}

} // namespace

namespace {

/// Stands for the screens that Play leads to.
class DestinationView : public Abs_MGF_UI_View
{
public:
    explicit DestinationView(const std::string&) {}
};

const auto g_play = MGF_Mgr_DynamicView::create("GameView_Play", [](const std::string& param) {
    return MGF_Mgr_DynamicView::make<DestinationView>(param, "GameView_Play");
});
const auto g_map = MGF_Mgr_DynamicView::create(
    "MapScene", [](const std::string& param) { return MGF_Mgr_DynamicView::make<DestinationView>(param, "MapScene"); });

TEST(GameView_MainMenuTest, PlayTakesANewPlayerStraightIntoTheFirstLevel)
{
    for (const bool newPlayer : {true, false}) {
        SCOPED_TRACE(newPlayer ? "new player" : "further on");
        test::GameHarness game;
        game.wait(kUntilMenu);
        if (!newPlayer)
            GameData::getInstance()->GetUserData()->checkPoints.clear();
        const bool atFirstLevel = GameData::getInstance()->getCurrentCheckpointId() == 1;
        EXPECT_EQ(atFirstLevel, newPlayer);
        ASSERT_TRUE(game.tap("PlayButton"));
        game.wait(1);
        Abs_MGF_UI_View* play = MGF_Mgr_DynamicView::getViewWithViewType("GameView_Play");
        Abs_MGF_UI_View* map = MGF_Mgr_DynamicView::getViewWithViewType("MapScene");
        ASSERT_NE(newPlayer ? play : map, nullptr);
        EXPECT_EQ((newPlayer ? play : map)->m_strViewParam, newPlayer ? "1" : "");
        EXPECT_EQ(menu(), nullptr);
    }
}

} // namespace
