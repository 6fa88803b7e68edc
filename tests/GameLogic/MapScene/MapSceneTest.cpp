#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/Common/buttonAni.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/Paths.h"

#include <gmock/gmock.h>

#include <tuple>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kGap = 300;

class MapSceneTest : public test::ScreenFixture
{
protected:
    MapSceneTest()
    {
        ScenePointList::instance().assign(line(12, kGap, 5));
        // Not a run in which the first-purchase offer opens by itself.
        data().startGameNum = 1;
    }

    GameData& data() { return *GameData::getInstance(); }

    MapScene* showMap()
    {
        app().jumpView("MapScene", "", 0);
        advance(1);
        auto* map = dynamic_cast<MapScene*>(screen());
        EXPECT_NE(map, nullptr);
        EXPECT_EQ(MapScene::getInstace(), map);
        return map;
    }

    engine::EventDispatcher& events() { return engine::Director::instance().getEventDispatcher(); }
    static engine::Vec2 middleOf(const engine::Node* node)
    {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    /// A finger down on `at`, moved by `by` in a few frames, and lifted.
    void touch(engine::Vec2 at, engine::Vec2 by = {})
    {
        constexpr int kSteps = 4;
        events().touchBegan(0, at);
        for (int i = 1; i <= kSteps; ++i) {
            advance(1.f / 60);
            events().touchMoved(0, at + by * (static_cast<float>(i) / kSteps));
        }
        events().touchEnded(0, at + by);
        advance(1.f / 60);
    }
    void tapPoint(MapScene* map, int id) { touch(middleOf(map->getPoint(id))); }
    /// Scrolls so that the point stands in the middle of the screen.
    static void bringIntoView(MapScene* map, int id)
    {
        engine::ui::ScrollView* scroll = map->getScrollView();
        const float middle = scroll->getContentSize().height / 2;
        const float y = map->getPoint(id)->getPositionY();
        scroll->setContentOffset({0, std::clamp(middle - y, scroll->minContentOffset().y, 0.f)});
    }
};

TEST_F(MapSceneTest, BuildsEveryPointAndStandsTheMarkerOnTheCurrentOne)
{
    reach(3);
    MapScene* map = showMap();
    ASSERT_EQ(map->getPoints().size(), 12u);
    for (int id = 1; id <= 12; ++id)
        EXPECT_EQ(map->getPoint(id)->getIndex(), id);
    EXPECT_EQ(map->getPoint(0), nullptr);
    EXPECT_EQ(map->getPoint(13), nullptr);
    EXPECT_EQ(map->getCurPointId(), 3);
    const engine::Vec2 current = map->getPoint(3)->getPosition();
    EXPECT_EQ(map->getMarker()->getPosition(), (engine::Vec2{current.x + 2, current.y + MapScene::kMarkerLift}));
    // The map scrolls to a little above the last point and no further.
    EXPECT_FLOAT_EQ(map->getScrollView()->getInnerContainerSize().height,
                    map->getPoint(12)->getPositionY() + MapScene::kRoomAboveTop);
    ASSERT_NE(map->getTopMenu(), nullptr);
}

TEST_F(MapSceneTest, TapsOnReachedPointsOpenTheirDialogs)
{
    reach(4);
    MapScene* map = showMap();
    tapPoint(map, 2);
    tapPoint(map, 4);
    tapPoint(map, 7);
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(2,0)", "GameView_LevelInfo(4,0)"));
}

TEST_F(MapSceneTest, AnUpOrDownDragChoosesNothingButASidewaysOneIsATap)
{
    reach(4);
    MapScene* map = showMap();
    touch(middleOf(map->getPoint(2)), {0, 12});
    touch(middleOf(map->getPoint(2)), {0, -12});
    EXPECT_THAT(opened(), IsEmpty());
    touch(middleOf(map->getPoint(2)), {40, 0});
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(2,0)"));
}

TEST_F(MapSceneTest, RoadBlocksOpenTheDialogThatFitsTheirState)
{
    reach(5);
    // The gate at point 5 is the current point, not opened; its wait has not run out.
    CheckPoint& gate = *data().GetUserData()->checkPoints.back();
    gate.type = CheckPoint::kRoadBlock;
    gate.block = std::make_unique<Block>();
    gate.block->unlockTime = static_cast<int>(kStartTime) + 3600;
    MapScene* map = showMap();
    bringIntoView(map, 5);
    advance(0.1f);
    tapPoint(map, 5);
    gate.pass = true;
    tapPoint(map, 5);
    EXPECT_THAT(opened(), ElementsAre("GameView_RoadBlock(5)", "GameView_RoadBlockPop(5)"));
}

TEST_F(MapSceneTest, TheFirstMapOfARunOffersAnOpenableGateOnlyOnce)
{
    reach(5);
    CheckPoint& gate = *data().GetUserData()->checkPoints.back();
    gate.type = CheckPoint::kRoadBlock;
    gate.block = std::make_unique<Block>();
    gate.block->unlockTime = static_cast<int>(kStartTime) - 1;
    showMap();
    showMap();
    EXPECT_THAT(opened(), ElementsAre("GameView_RoadBlockPop(5)"));
}

TEST_F(MapSceneTest, APassedLevelAtTheEndOfTheRoadOpensNoGatePopup)
{
    reach(4);
    data().GetUserData()->checkPoints.back()->pass = true;
    showMap();
    EXPECT_THAT(opened(), IsEmpty());
}

TEST_F(MapSceneTest, AWonLevelIsPlayedInBeforeItsDialogOpens)
{
    reach(3);
    data().mapMoveToNext = true;
    MapScene* map = showMap();
    EXPECT_FALSE(map->isMapTouchEnabled());
    // The marker still stands on the level before, which is where the move starts.
    tapPoint(map, 2);
    EXPECT_THAT(opened(), IsEmpty());

    advance(3);
    const engine::Vec2 current = map->getPoint(3)->getPosition();
    EXPECT_EQ(map->getMarker()->getPosition(), (engine::Vec2{current.x, current.y + MapScene::kMarkerLift}));
    EXPECT_FALSE(data().mapMoveToNext);
    EXPECT_TRUE(map->isMapTouchEnabled());
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(3,0)"));
}

// Both bars come in as the map places its marker: the bottom bar rises from below the screen at once, the top bar
// drops from above it a moment later; once in, the bottom bar stands at the screen's lower left corner.
TEST_F(MapSceneTest, BothBarsSlideInAsTheMapOpens)
{
    reach(3);
    app().jumpView("MapScene", "", 0);
    advance(1.f / 60);
    auto* map = dynamic_cast<MapScene*>(screen());
    ASSERT_NE(map, nullptr);
    engine::Node* bottom = map->getBottomBar();
    ASSERT_NE(bottom, nullptr);
    EXPECT_LT(bottom->getPositionY(), 0) << "the bottom bar starts below the screen";
    EXPECT_GT(bottom->getNumberOfRunningActions(), 0u);
    advance(1);
    EXPECT_EQ(bottom->getPosition(), (engine::Vec2{0, 0}));
    EXPECT_EQ(bottom->getNumberOfRunningActions(), 0u);
}

TEST_F(MapSceneTest, AnOpenedRoadBlockSparklesOnItsGate)
{
    // The game's own sparkle.
    constexpr const char* kSparkle = "mapui.bundle/luzhang.plist";
    folder.write(kSparkle, *engine::files::readFile((test::sourceFolder() / "resources/game" / kSparkle).string()));
    engine::files::addSearchPath(folder.path().string(), true);
    reach(5);
    CheckPoint& gate = *data().GetUserData()->checkPoints.back();
    gate.type = CheckPoint::kRoadBlock;
    gate.block = std::make_unique<Block>();
    gate.block->unlockTime = static_cast<int>(kStartTime) + 3600;
    MapScene* map = showMap();
    const engine::Node* sparkle = map->getBlockParticle();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->isVisible());

    // Bought open, the gate is still where the player stands, and it sparkles there.
    gate.pass = true;
    map = showMap();
    sparkle = map->getBlockParticle();
    const engine::Vec2 at = map->getPoint(5)->getPosition();
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_EQ(sparkle->getPosition(), (engine::Vec2{at.x + 1, at.y + 5}));

    // Gone through, the sparkle shows on the broken gate at once, before the way on is played.
    opened().clear();
    ASSERT_TRUE(data().unlockBlock(5));
    map->resetUnlockPos();
    EXPECT_TRUE(sparkle->isVisible());
    EXPECT_EQ(sparkle->getPosition(), (engine::Vec2{at.x, at.y + 5}));
}

TEST_F(MapSceneTest, TheScrollPositionOutlivesTheMap)
{
    reach(3);
    MapScene* map = showMap();
    map->getScrollView()->setContentOffset({0, -700.5f});
    EXPECT_FLOAT_EQ(data().mapScrollY, -700.5f);
    map = showMap();
    EXPECT_FLOAT_EQ(map->getScrollView()->getContentOffset().y, -700.5f);
}

TEST_F(MapSceneTest, InEveryWindowShapeTapsHitWhatIsDrawnAndTheTopCanBeReached)
{
    reach(12);
    for (engine::Size frame : {engine::Size{1280, 720}, engine::Size{720, 1280}, engine::Size{1920, 1080}}) {
        opened().clear();
        engine::Director::instance().setFrameSize(frame);
        app().onChangeScreenSize(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                 frame.width > frame.height, engine::Director::instance().getRunningScene());
        MapScene* map = showMap();
        engine::ui::ScrollView* scroll = map->getScrollView();
        scroll->setContentOffset(scroll->minContentOffset());
        advance(0.1f);
        const engine::Vec2 top = middleOf(map->getPoint(12));
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
        EXPECT_LT(top.y, origin.y + visible.height) << frame.width;
        EXPECT_GT(top.x, origin.x) << frame.width;
        EXPECT_LT(top.x, origin.x + visible.width) << frame.width;
        tapPoint(map, 11);
        EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(11,0)")) << frame.width;
        // Everything on the top bar, its outermost plus buttons included, is on the screen; only the ends of its
        // plank may run off the edges.
        advance(2);
        TopMenu* bar = map->getTopMenu();
        EXPECT_LE(bar->getWorldBoundingBox().maxY(), origin.y + visible.height + 1) << frame.width;
        for (const auto& child : bar->getChildren()) {
            if (!child->isVisible() || child->getContentSize().width >= bar->getContentSize().width)
                continue;
            const engine::Rect box = child->getWorldBoundingBox();
            EXPECT_GE(box.minX(), origin.x) << frame.width;
            EXPECT_LE(box.maxX(), origin.x + visible.width) << frame.width;
        }
    }
}

TEST_F(MapSceneTest, TheBackKeyClosesTheMapsDialogElseOpensTheSettings)
{
    reach(4);
    MapScene* map = showMap();
    tapPoint(map, 2);
    map->onKeyBack();
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(2,0)"));
    EXPECT_EQ(map->getChildByName("GameView_LevelInfo"), nullptr);
    data().inGuide = true;
    map->onKeyBack();
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(2,0)"));
    data().inGuide = false;
    map->onKeyBack();
    EXPECT_THAT(opened(), ElementsAre("GameView_LevelInfo(2,0)", "GameSettingLayer(1)"));
}

} // namespace

namespace {

// A point draws itself from its record and how far the player has come: its number low on its face and its stars
// above its top edge, placed and leaning by how many were won.
TEST_F(MapSceneTest, APointsNumberAndStarsStandWhereItsPicturePutsThem)
{
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    ScenePoint record;
    record.id = 7;
    record.levelNumber = 5;
    using Star = std::tuple<float, float, float>;
    const std::vector<std::vector<Star>> places{
        {}, {{0, 10, 0}}, {{-20, 5, -15}, {20, 5, 15}}, {{-40, 0, -15}, {0, 10, 0}, {40, 0, 15}}};
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        const engine::Ptr<buttonSprite> point = buttonSprite::create(&record, true, stars, false);
        ASSERT_NE(point, nullptr);
        const engine::Size size = point->getContentSize();
        const engine::Label* number = point->getLevelLabel();
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getString(), "5") << "the shown number, not the id";
        EXPECT_EQ(number->getPosition(), engine::Vec2(size.width / 2 + 3, 10));
        EXPECT_FLOAT_EQ(number->getScaleX(), 1);
        std::vector<Star> shown;
        for (const auto& child : point->getChildren())
            if (child->getName() == "Star") {
                EXPECT_FLOAT_EQ(child->getScaleX(), 0.7f);
                shown.emplace_back(child->getPositionX() - size.width / 2, child->getPositionY() - size.height,
                                   child->getRotation());
            }
        EXPECT_EQ(shown, places[static_cast<std::size_t>(stars)]);
    }
    // Locked, the number waits for the point to open.
    const engine::Ptr<buttonSprite> locked = buttonSprite::create(&record, false, 0, false);
    EXPECT_FALSE(locked->getLevelLabel()->isVisible());
    locked->setUnlock(true);
    EXPECT_TRUE(locked->getLevelLabel()->isVisible());
    // A road block has no number and no stars, whatever its record holds.
    record.type = -1;
    const engine::Ptr<buttonSprite> gate = buttonSprite::create(&record, true, 3, false);
    EXPECT_EQ(gate->getLevelLabel(), nullptr);
    EXPECT_EQ(gate->getChildrenCount(), 1u);
}

} // namespace
