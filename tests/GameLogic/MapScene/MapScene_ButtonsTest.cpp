/*
 * Plays the map screen's buttons the way a player would and checks what opens, what shows and
 * where it stands. A test first sets the player's progress and the fields of GameData, then shows
 * the map, because the map takes its starting state from them. From there simulated touches and
 * posted notifications drive it, and time moves on through advance. What the taps open is read
 * from the fixture's opened() list, while the nodes are asked directly for visibility, position,
 * scale and rotation.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "tests/GameLogic/Common/ScreenFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class MapButtonsTest : public test::ScreenFixture
{
protected:
    MapButtonsTest()
    {
        // The point list is shared by the whole program, so it is filled anew for each test.
        // Twelve points are enough for the highest reach(12) used here.
        ScenePointList::instance().assign(line(12, 300));
        // A low count keeps the first purchase offer from opening by itself, which would add an
        // entry to opened(). The offer's own test raises it to 10.
        data().startGameNum = 1;
    }

    GameData& data() { return *GameData::getInstance(); }

    // Gives null when the current screen is not a MapScene. A second call builds the map again, so
    // tests take the new pointer and drop the old one.
    MapScene* showMap()
    {
        app().jumpView("MapScene", "", 0);
        advance(1.5f);
        return dynamic_cast<MapScene*>(screen());
    }
    // Touches the node's middle: a button of 90 by 90 is hit at (45, 45) of its own space, which
    // is then turned into world coordinates so that the parents' positions and scales count. The
    // node must not be null.
    void tap(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace({size.width / 2, size.height / 2});
        engine::EventDispatcher& events = engine::Director::instance().getEventDispatcher();
        events.touchBegan(0, at);
        // Press and release fall on different frames, and the longer wait after the release lets
        // the tap's effects play out.
        advance(1.f / 60);
        events.touchEnded(0, at);
        advance(0.6f);
    }
    // Several tests look at the map straight after this call without advancing, so they rely on
    // the notification being delivered within it.
    void post(const std::string& name, const std::string& payload) { app().postNotify(name, payload, true); }
};

TEST_F(MapButtonsTest, TheBottomBarOpensTheSocialDialogsAndNotThePointBehindIt)
{
    reach(12);
    MapScene* map = showMap();
    ASSERT_NE(map, nullptr);
    for (int tag : {MapScene::kFriendsTag, MapScene::kMailTag, MapScene::kSendLivesTag})
        tap(map->getBottomBar()->getChildByTag(tag));
    tap(map->getBottomBar()->getChildByName("SettingsButton"));
    // The match covers order and number, so a touch that also reached a point behind the bar would
    // add an entry and fail.
    EXPECT_THAT(opened(),
                ElementsAre("GameView_Friends()", "GameView_Mail()", "GameView_SendLives()", "GameSettingLayer(1)"));
}

// The gear stands at the bar's lower left corner at its picture's own size; each button after it 30 further on.
TEST_F(MapButtonsTest, TheBottomBarRowsItsButtonsFromTheGearAtTheirOwnSizes)
{
    MapScene* map = showMap();
    const engine::Node* gear = map->getBottomBar()->getChildByName("SettingsButton");
    ASSERT_NE(gear, nullptr);
    EXPECT_EQ(gear->getScale(), 1.0f);
    EXPECT_EQ(gear->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(gear->getContentSize(), (engine::Size{90, 90}));
    // The row stands in the bar's picture, 150 high, less 55.
    constexpr float kRow = 150 - 55;
    // Left edge of the first button after the gear: 120. The centres then come to 165, 285 and
    // 405, all at a height of 47.5.
    float x = 90 + 30;
    for (int tag : {MapScene::kSendLivesTag, MapScene::kFriendsTag, MapScene::kMailTag}) {
        const engine::Node* button = map->getBottomBar()->getChildByTag(tag);
        ASSERT_NE(button, nullptr) << tag;
        EXPECT_EQ(button->getPosition(), (engine::Vec2{x + 45, kRow / 2})) << tag;
        x += 30 + 90;
    }
}

TEST_F(MapButtonsTest, TheFarmOpensFromPointSixOnceItsDataHasCome)
{
    // Points 5 and 7 lie on either side of the limit. At 5 the tap must not lock the map, since no
    // data is awaited.
    reach(5);
    MapScene* map = showMap();
    tap(map->getSideButton("FarmButton"));
    EXPECT_TRUE(map->isMapTouchEnabled());

    reach(7);
    map = showMap();
    tap(map->getSideButton("FarmButton"));
    // The lock holds while the farm's data is awaited. With no answer it must lift by itself, or
    // the map would stay dead.
    EXPECT_FALSE(map->isMapTouchEnabled());
    advance(2);
    EXPECT_TRUE(map->isMapTouchEnabled());

    post("notify_get_farm_state", "1_1");
    ASSERT_NE(map->getFarmGlow(), nullptr);
    EXPECT_TRUE(map->getFarmGlow()->isVisible());
    // Neither answer may lead to the farm: together they put the glow out and open exactly one
    // alert, and the map stays up for the good answer below.
    post("notify_get_farm_data", "1");
    post("notify_get_farm_data", "0_0");
    EXPECT_FALSE(map->getFarmGlow()->isVisible());
    EXPECT_THAT(opened(), ElementsAre("AlertPanel(3)"));
    post("notify_get_farm_data", "1_1");
    advance(0.5f);
    EXPECT_EQ(screen()->m_strViewType, "FarmScene");
}

TEST_F(MapButtonsTest, OnAShortScreenTheSideButtonsKeepTheirSizeAndAPressSpringsBackToIt)
{
    // Before point six the farm button only answers a press, and it is the one side button that never wiggles.
    reach(5);
    MapScene* map = showMap();
    constexpr engine::Size kLandscape{1280, 720};
    // The map is already up when the screen turns, so this checks the rearranging of a standing
    // map, not the building of a new one.
    engine::Director::instance().setFrameSize(kLandscape);
    app().onChangeScreenSize(int(kLandscape.width), int(kLandscape.height), true,
                             engine::Director::instance().getRunningScene());
    for (const char* name : {"FarmButton", "LotteryButton", "FirstBuyButton", "DiscountButton", "VideoButton"})
        EXPECT_FLOAT_EQ(map->getSideButton(name)->getScale(), 1.0f) << name;
    engine::Node* farm = map->getSideButton("FarmButton");
    tap(farm);
    // Together with the wait inside tap this leaves about 1.6 seconds for the spring to come to
    // rest.
    advance(1);
    EXPECT_FLOAT_EQ(farm->getScale(), 1.0f);
}

// A side button grows, leans one way and the other three times with its two axes turned apart, and comes back.
TEST_F(MapButtonsTest, AWiggleGrowsTheButtonLeansItThreeTimesEachWayAndSetsItBack)
{
    reach(12);
    MapScene* map = showMap();
    engine::Node* moving = nullptr;
    // The button is picked at random and a call may start none that is looked at here, so it is
    // asked up to 50 times until one has a running action.
    for (int tries = 0; tries < 50 && !moving; ++tries) {
        map->playAni_rndScale();
        for (const char* name : {"FarmButton", "LotteryButton", "FirstBuyButton", "DiscountButton", "VideoButton"})
            if (engine::Node* button = map->getSideButton(name); button->getNumberOfRunningActions() > 0)
                moving = button;
    }
    ASSERT_NE(moving, nullptr);
    ASSERT_TRUE(moving->isVisible());
    // The steps follow the wiggle's timetable: 0.1 seconds to grow, six leans of 0.05 each, 0.1 to
    // return, 0.5 in all. Each check falls on the end of a step.
    advance(0.1f);
    EXPECT_NEAR(moving->getScale(), 1.4f, 1e-3);
    for (int swing = 0; swing < 3; ++swing) {
        advance(0.05f);
        EXPECT_NEAR(moving->getRotationX(), -3, 1e-2) << swing;
        EXPECT_NEAR(moving->getRotationY(), -7, 1e-2) << swing;
        advance(0.05f);
        EXPECT_NEAR(moving->getRotationX(), 3, 1e-2) << swing;
        EXPECT_NEAR(moving->getRotationY(), 7, 1e-2) << swing;
    }
    advance(0.1f);
    EXPECT_NEAR(moving->getScale(), 1.0f, 1e-3);
    EXPECT_NEAR(moving->getRotationX(), 0, 1e-3);
    EXPECT_NEAR(moving->getRotationY(), 0, 1e-3);
}

TEST_F(MapButtonsTest, TheMailBadgeFollowsTheMailbox)
{
    data().messageNum = 3;
    MapScene* map = showMap();
    ASSERT_NE(map->getMailBadge(), nullptr);
    EXPECT_TRUE(map->getMailBadge()->isVisible());
    // The answer "0" leaves the badge alone; "1" takes it away.
    post("notify_get_message", "0");
    EXPECT_TRUE(map->getMailBadge()->isVisible());
    post("notify_get_message", "1");
    EXPECT_FALSE(map->getMailBadge()->isVisible());
}

TEST_F(MapButtonsTest, TheFirstPurchaseOfferOpensByItselfOnceARunUntilSomethingIsBought)
{
    data().startGameNum = 10;
    MapScene* map = showMap();
    // The second map of the same run must not add a second offer to the list.
    map = showMap();
    EXPECT_THAT(opened(), ElementsAre("GameView_FirstBuy_Velmora()"));

    engine::Node* discount = map->getSideButton("DiscountButton");
    const float farmY = map->getSideButton("FarmButton")->getPositionY();
    // Heights grow upwards, so the discount button starts below the farm button and moves up to
    // its height once the offer's button is gone.
    EXPECT_LT(discount->getPositionY(), farmY);
    // The notification carries no payload, so the flag has to be set before it is posted.
    data().firstPurchaseDone = true;
    post("notify_get_first_recharge", "");
    EXPECT_FALSE(map->getSideButton("FirstBuyButton")->isVisible());
    EXPECT_FLOAT_EQ(discount->getPositionY(), farmY);
}

TEST_F(MapButtonsTest, TheBarsLeaveWhileALevelIsChosenAndComeBack)
{
    MapScene* map = showMap();
    post("notify_map_bar_hide", "");
    advance(1);
    EXPECT_FALSE(map->getTopMenu()->isVisible());
    EXPECT_FALSE(map->getBottomBar()->isVisible());
    post("notify_map_bar_show", "");
    advance(1);
    EXPECT_TRUE(map->getTopMenu()->isVisible());
    EXPECT_TRUE(map->getBottomBar()->isVisible());
    EXPECT_FLOAT_EQ(map->getBottomBar()->getPositionY(), 0);
}

TEST_F(MapButtonsTest, TheGuideFindsTheFarmAndTheDiamondsByTheFirstPieceOfItsKey)
{
    MapScene* map = showMap();
    const engine::Rect farm = map->getSideButton("FarmButton")->getWorldBoundingBox();
    // The key is cut at its first "@", so "map_farm@2@x" finds the same button as "map_farm".
    for (const char* key : {"map_farm", "map_farm@2@x"}) {
        const engine::Rect box = map->getGuideRect(key);
        EXPECT_FLOAT_EQ(box.midX(), farm.midX()) << key;
        EXPECT_FLOAT_EQ(box.size.width, farm.size.width) << key;
    }
    EXPECT_GT(map->getGuideRect("map_money@1").size.width, 0);
    // A key with nothing to point at gives a rectangle of no width.
    EXPECT_EQ(map->getGuideRect("map_goal").size.width, 0);
}

} // namespace
