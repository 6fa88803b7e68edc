// The map in the real game with its shipped points: their stars and numbers, and the window turned between portrait
// and landscape as a player turns the device.

#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/MapScene/GameView_BossLevel.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Widget.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr engine::Size kPortrait{540, 960}, kLandscape{960, 540};
/// Far enough along for the map to scroll both ways around the player's point.
constexpr int kReached = 20;
/// Long enough for the start to give up on a silent host, load everything and run the bar out.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;
/// Long enough for a screen to come in and its bars to slide in, or a drag to come to rest.
constexpr float kSettle = 2;
/// The guides that would stand over the map of a player this far along.
constexpr int kLastEarlyGuide = 30;
/// The guide that shows the way to the farm, and the level where the farm opens.
constexpr int kFarmGuide = 26, kFarmLevel = 6;
/// The map's first guide, on the unlock after the first level won.
constexpr int kMapGuide = 2;

class MapSceneTurnTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(game.isRunning());
        const std::filesystem::path config = std::filesystem::path(game.dataFolder().root()) / "game_cfg";
        std::filesystem::create_directories(config);
        for (const char* file : {"game.cfg", "map.db"})
            std::filesystem::copy_file(test::buildFolder() / "res" / file, config / file,
                                       std::filesystem::copy_options::overwrite_existing);
        game.wait(kUntilMenu);
        GameData* data = GameData::getInstance();
        UserData* user = data->GetUserData();
        user->checkPoints.clear();
        for (int id = 1; id <= kReached; ++id) {
            auto record = std::make_shared<CheckPoint>();
            record->id = id;
            record->pass = id < kReached;
            record->star = id < kReached ? 1 : 0;
            user->checkPoints.push_back(record);
        }
        for (int guide = 1; guide <= kLastEarlyGuide; ++guide)
            data->setGuideIndex(guide);
    }

    MapScene* openMap()
    {
        MGF_App::getInstance()->jumpView("MapScene", "", 0);
        game.wait(kSettle);
        return MapScene::getInstace();
    }

    /// The player's point's height on the screen, as a share of the room between the bars.
    static float pointBetweenBars(const MapScene* map)
    {
        const buttonSprite* point = map->getPoint(map->getCurPointId());
        const engine::Size size = point->getContentSize();
        const float y = point->convertToWorldSpace({size.width / 2, size.height / 2}).y;
        const float low = map->getBottomBar()->getWorldBoundingBox().maxY();
        const float high = map->getTopMenu()->getWorldBoundingBox().minY();
        return (y - low) / (high - low);
    }

    /// Drags the map by hand until the player's point stands below `share` of the room between the bars (or above
    /// it, for a share above a half), and answers where.
    float dragPoint(MapScene* map, float share)
    {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
        const bool low = share < 0.5f;
        // Beside the road, so that the finger chooses no point.
        const engine::Vec2 start{origin.x + visible.width * 0.08f, origin.y + visible.height * (low ? 0.6f : 0.4f)};
        auto far = [&] { return low ? pointBetweenBars(map) < share : pointBetweenBars(map) > share; };
        for (int tries = 0; tries < 4 && !far(); ++tries) {
            game.dragAt(start, {0, visible.height * (low ? -0.1f : 0.05f)}, 8);
            game.wait(kSettle);
        }
        return pointBetweenBars(map);
    }

    test::GameHarness game;
};

TEST_F(MapSceneTurnTest, NoPointsStarsCoverTheNumberOfAnother)
{
    // Three stars on every level of the road: the widest row each point can wear.
    for (const auto& record : GameData::getInstance()->GetUserData()->checkPoints) {
        record->pass = true;
        record->star = 3;
    }
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    int numbers = 0;
    for (const buttonSprite* point : map->getPoints()) {
        const engine::Label* number = point->getLevelLabel();
        if (!number || !number->isVisible())
            continue;
        ++numbers;
        // The digits take the middle of the line, a little more than half its height.
        const engine::Rect line = number->getWorldBoundingBox();
        const float digits = line.size.height * 0.56f;
        const engine::Rect box{line.minX(), line.midY() - digits / 2, line.size.width, digits};
        const engine::Rect stump = point->getPicture()->getWorldBoundingBox();
        // The number stands low on the stump, on its face.
        EXPECT_TRUE(stump.minX() <= box.minX() && box.maxX() <= stump.maxX() && stump.minY() <= line.midY() &&
                    line.midY() <= stump.midY())
            << "the number of level " << point->getLevel() << " stands off its stump";
        for (const buttonSprite* other : map->getPoints())
            for (const auto& child : other->getChildren())
                if (other != point && child->getName() == "Star")
                    EXPECT_FALSE(child->getWorldBoundingBox().intersects(box))
                        << "a star of level " << other->getLevel() << " on the number of level " << point->getLevel();
    }
    EXPECT_GE(numbers, kReached - 1);
}

TEST_F(MapSceneTurnTest, AGiftBoxKeepsItsContinueButtonOnTheScreenEitherWay)
{
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    map->addGiftBox("jewel", 5, nullptr, false);
    for (engine::Size frame : {kPortrait, kLandscape, kPortrait}) {
        game.resize(frame);
        game.wait(kSettle);
        const engine::Node* button = map->getGiftLayer()->findDescendant("GiftContinue");
        ASSERT_NE(button, nullptr);
        const engine::Rect box = button->getWorldBoundingBox();
        const engine::Rect screen{engine::Director::instance().getVisibleOrigin(),
                                  engine::Director::instance().getVisibleSize()};
        EXPECT_GE(box.minY(), screen.minY()) << frame.width << "x" << frame.height;
        EXPECT_LE(box.maxY(), screen.maxY()) << frame.width << "x" << frame.height;
    }
}

TEST_F(MapSceneTurnTest, AnUnlockCaughtByATurnStillTakesTheMarkerOnAndOffersTheLevel)
{
    // The moments of the unlock: the bars sliding in, the wait before the marker sets off, its way to the new point,
    // and its rest there before the point opens.
    // The tutorial read its finished guides as the game started, before this player's were set: it reads them again.
    GuideScene::getInstance()->overWriteData("");
    for (float turnAfter : {0.05f, 0.45f, 0.7f, 1.1f, 1.5f}) {
        SCOPED_TRACE(turnAfter);
        GameData::getInstance()->mapMoveToNext = true;
        MGF_App::getInstance()->jumpView("MapScene", "", 0);
        game.step();
        MapScene* map = MapScene::getInstace();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->isUnlocking());
        game.wait(turnAfter);
        game.resize(kLandscape);
        game.wait(kSettle * 2);
        const engine::Vec2 point = map->getPoint(kReached)->getPosition();
        EXPECT_NEAR(map->getMarker()->getPositionY(), point.y + MapScene::kMarkerLift, 1);
        EXPECT_NEAR(map->getMarker()->getPositionX(), point.x, 3);
        EXPECT_TRUE(map->getPoint(kReached)->getLevelLabel()->isVisible()) << "the point opened";
        const Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::getViewWithViewType("GameView_LevelInfo");
        EXPECT_TRUE(offer && offer->getParent() == map) << "its level offered";
        game.resize(kPortrait);
        game.wait(kSettle);
    }
}

// The map's first guide speaks once the bars are in, while the marker still stands on the level just won; its button
// plays the unlock again from the start, and the marker goes on.
TEST_F(MapSceneTurnTest, TheMapsFirstGuideComesBeforeTheMarkerMovesAndItsButtonPlaysTheUnlock)
{
    GameData* data = GameData::getInstance();
    data->clearGuideData();
    for (int guide = 1; guide <= kLastEarlyGuide; ++guide)
        if (guide != kMapGuide)
            data->setGuideIndex(guide);
    GuideScene::getInstance()->overWriteData("");
    data->mapMoveToNext = true;
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(data->inGuide);
    EXPECT_EQ(GuideScene::getInstance()->getGuideId(), kMapGuide);
    EXPECT_TRUE(map->isUnlocking());
    EXPECT_TRUE(map->isMapTouchEnabled());
    const engine::Vec2 won = map->getPoint(kReached - 1)->getPosition();
    EXPECT_NEAR(map->getMarker()->getPositionY(), won.y + MapScene::kMarkerLift, 1) << "still on the level won";
    EXPECT_FALSE(map->getPoint(kReached)->getLevelLabel()->isVisible()) << "the new point still looks locked";

    game.wait(kSettle); // the guide's button shows once its pig has spoken
    ASSERT_TRUE(game.tap("GuideButton"));
    game.wait(kSettle * 2);
    EXPECT_FALSE(data->inGuide);
    const engine::Vec2 reached = map->getPoint(kReached)->getPosition();
    EXPECT_NEAR(map->getMarker()->getPositionY(), reached.y + MapScene::kMarkerLift, 1);
    EXPECT_TRUE(map->getPoint(kReached)->getLevelLabel()->isVisible()) << "the point opened";
    const Abs_MGF_UI_View* offer = MGF_Mgr_DynamicView::getViewWithViewType("GameView_LevelInfo");
    EXPECT_TRUE(offer && offer->getParent() == map) << "its level offered";
}

TEST_F(MapSceneTurnTest, AMapTurnedAsItOpensStillLeadsAnUnfinishedFarmTutorialToTheFarm)
{
    // The player left the game inside the farm's tutorial, on the level where the farm opens: the map shows the way
    // to the farm as it opens.
    GameData* data = GameData::getInstance();
    auto& records = data->GetUserData()->checkPoints;
    records.resize(kFarmLevel);
    records.back()->pass = false;
    data->farmOpen = 1;
    data->farmWayShown = false;
    data->clearGuideData();
    for (int guide = 1; guide < kFarmGuide; ++guide)
        data->setGuideIndex(guide);
    GuideScene::getInstance()->overWriteData("");
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.step();
    game.resize(kLandscape);
    game.wait(kSettle);
    EXPECT_TRUE(data->inGuide);
    EXPECT_EQ(GuideScene::getInstance()->getGuideId(), kFarmGuide);
}

// A turn keeps at the middle of the view the height of the map that stood at its middle, however much more or less
// of the map the new shape shows.
TEST_F(MapSceneTurnTest, ATurnKeepsWhatStoodAtTheMiddleOfTheViewAtItsMiddle)
{
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    dragPoint(map, 0.2f);
    auto* scroll = dynamic_cast<engine::ui::ScrollView*>(map->getChildByName("MapScroll"));
    ASSERT_NE(scroll, nullptr);
    const auto middle = [scroll] { return scroll->getContentSize().height / 2 - scroll->getContentOffset().y; };
    // A 21:9 screen turned shows less of the map's height than a 16:9 one: the map still fills the width.
    for (engine::Size frame : {kLandscape, kPortrait, kLandscape, engine::Size{1260, 540}, kPortrait}) {
        const float before = middle();
        const float shownBefore = scroll->getContentSize().height;
        game.resize(frame);
        EXPECT_NE(scroll->getContentSize().height, shownBefore) << frame.width << "x" << frame.height;
        EXPECT_NEAR(middle(), before, 0.5f) << frame.width << "x" << frame.height;
        // The map fills the width of the screen.
        EXPECT_NEAR(scroll->getInnerContainerSize().width * scroll->getScale(), map->getContentSize().width, 0.5f);
        game.wait(kSettle);
    }
    // High on the map too, where the portrait view, drawn smaller than the map's units, still reaches.
    game.resize(kLandscape);
    constexpr float kHigh = 8500;
    ASSERT_LT(kHigh + 1000, scroll->getInnerContainerSize().height);
    scroll->setContentOffset({0, scroll->getContentSize().height / 2 - kHigh});
    game.resize(kPortrait);
    EXPECT_NEAR(middle(), kHigh, 0.5f);
}

// The boss choice in the game's own design: on a landscape screen its panel, fitted by its own height, would reach
// under its top bar with its title and close button; it stands below the bar instead.
TEST_F(MapSceneTurnTest, TheBossChoiceKeepsItsTitleBelowItsTopBarOnALandscapeScreen)
{
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    for (engine::Size frame : {kLandscape, engine::Size{1080, 540}}) {
        SCOPED_TRACE(frame.width);
        game.resize(frame);
        game.wait(kSettle);
        auto* choice = dynamic_cast<GameView_BossLevel*>(MGF_Mgr_DynamicView::createView("GameView_BossLevel", "5_1"));
        ASSERT_NE(choice, nullptr);
        map->addChild(choice, 1);
        game.wait(kSettle);
        ASSERT_NE(choice->getTopMenu(), nullptr);
        const engine::Rect bar = choice->getTopMenu()->getWorldBoundingBox();
        for (const char* name : {"TitleBar", "CloseButton"})
            EXPECT_LE(engine::ui::Widget::find(choice, name)->getWorldBoundingBox().maxY(), bar.minY() + 0.5f) << name;
        choice->removeFromParent();
    }
}

TEST_F(MapSceneTurnTest, AMapOpenedAfterATurnElsewhereShowsThePointItWasLeftOn)
{
    // The first map of a run stands the point in the middle of a portrait screen: as high as a landscape one is tall.
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    ASSERT_GT(pointBetweenBars(map), 0.3f);
    // Another screen in between, the device turned on it, and back to the map.
    MGF_App::getInstance()->jumpView("GameView_Lottery", "", 0);
    game.wait(kSettle);
    game.resize(kLandscape);
    game.wait(kSettle);
    map = openMap();
    ASSERT_NE(map, nullptr);
    const float at = pointBetweenBars(map);
    EXPECT_GT(at, 0.05f);
    EXPECT_LT(at, 0.95f);
}

} // namespace
