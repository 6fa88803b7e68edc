/*
 * Checks how the map's country is put together: its length, its background pictures, its
 * animations and the place it opens at. The fixture lays out evenly spaced points and a small
 * armature file in a temporary folder, and each test changes one input before it shows the map.
 * The model, the point list, the pieces and GameData outlive a single map, so several tests show a
 * second map to see what carries over and what is read again.
 */
#include "GameLogic/MapScene/MapScene.h"

#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Model/MapPieces.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "tests/GameLogic/Common/ScreenFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Distance between points, height of the first point and room above the last. Eight points make a
// map of 200 + 7 * 300 + 600 = 2900.
constexpr float kGap = 300, kFirstY = 200, kRoom = 600;
constexpr const char* kWindmillFile = "mapui.bundle/windmill.ExportJson";

class MapCountryTest : public test::ScreenFixture
{
protected:
    MapCountryTest()
    {
        ScenePointList::instance().assign(line(12, kGap));
        GameData::getInstance()->startGameNum = 1;
        engine::files::addSearchPath(folder.path().string(), true);
        // The smallest armature the animation list can name: one bone and one looping movement. It
        // lies in the fixture's folder, which has just been made a search path.
        folder.write(kWindmillFile, R"({"format": "armature", "armatures": [{"name": "windmill",
            "bones": [{"name": "sails"}], "movements": [{"name": "turn", "duration": 10, "loop": true}]}]})");
    }
    ~MapCountryTest() override
    {
        // The armature cache and the pieces are shared by all tests, so what this one put there is
        // taken out before the next begins.
        engine::ArmatureCache::instance().removeFile(kWindmillFile);
        MapPieces::instance().assign({});
    }

    MapScene* showMap()
    {
        app().jumpView("MapScene", "", 0);
        advance(1);
        return dynamic_cast<MapScene*>(screen());
    }
    static float mapHeight(const MapScene* map) { return map->getScrollView()->getInnerContainerSize().height; }
    // Looks at direct children of the map layer, in child order, so a test can compare both the
    // places and their sequence.
    static std::vector<engine::Vec2> armatures(const MapScene* map)
    {
        std::vector<engine::Vec2> where;
        for (const auto& child : map->getMapLayer()->getChildren())
            if (dynamic_cast<engine::Armature*>(child.get()))
                where.push_back(child->getPosition());
        return where;
    }
};

TEST_F(MapCountryTest, TheConfiguredLastPointEndsTheMapAndOneBeyondThePointsFallsBackToTheFirst)
{
    // The model is never handed to the map, yet its limit takes effect, so it has to exist before
    // the map is shown and stay alive through both.
    auto model = engine::make<GameModel>();
    model->m_nMaxMapId = 8;
    MapScene* map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getPoints().size(), 8u);
    EXPECT_FLOAT_EQ(mapHeight(map), kFirstY + 7 * kGap + kRoom);

    // Twenty is beyond the twelve points there are. The height then counts from the first point
    // alone: 200 + 600 = 800.
    model->m_nMaxMapId = 20;
    // Capturing starts after the first map, so the message can come from the second one alone.
    test::LogCapture log;
    map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.contains("wrong data"));
    EXPECT_EQ(map->getPoints().size(), 12u) << "the points are still built up to the last one there is";
    EXPECT_FLOAT_EQ(mapHeight(map), kFirstY + kRoom);
}

TEST_F(MapCountryTest, TheGamesPicturesStandFromTheBottomAndMoveOnToTheNextMap)
{
    // Holds the sprites for the whole test, because the other list has bare pointers and the first
    // map, their parent, goes away in between.
    std::vector<engine::Ptr<engine::Sprite>> kept;
    std::vector<engine::Sprite*> pieces;
    for (int i = 0; i < 2; ++i) {
        // Four bytes a pixel, all 255. The height of 2000 is what puts the second picture at y =
        // 2000.
        auto* texture =
            engine::Texture::createWithPixels(std::vector<std::uint8_t>(1080u * 2000u * 4u, 255), 1080, 2000);
        kept.emplace_back(engine::Sprite::createWithTexture(texture));
        pieces.push_back(kept.back().get());
    }
    MapPieces::instance().assign(pieces);
    MapScene* first = showMap();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pieces[0]->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(pieces[1]->getPosition(), engine::Vec2(0, 2000));
    EXPECT_EQ(pieces[1]->getParent(), first->getMapLayer());

    MapScene* second = showMap();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    // The same sprites must leave the first map's layer for the second's, since a node has one
    // parent at a time.
    EXPECT_EQ(pieces[0]->getParent(), second->getMapLayer());
    EXPECT_EQ(pieces[1]->getPosition(), engine::Vec2(0, 2000));
}

TEST_F(MapCountryTest, AnimationsStandWhereTheirFileSaysAndABrokenFileLeavesNone)
{
    // The list starts at the first "Ani"; every element after it counts, whatever it is called. A name the game
    // has no armature for is passed over, and a coordinate that is no number reads as 0.
    folder.write("map_ani.xml", "<anis><Intro><x>5</x><y>5</y><name>windmill</name></Intro>"
                                "<Ani><x>100</x><y>250</y><name>windmill</name></Ani>"
                                "<Bird><x>7</x><y>high</y><name>windmill</name></Bird>"
                                "<Ani><x>1</x><y>2</y><name>nothing</name></Ani></anis>");
    MapScene* map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_THAT(armatures(map), ElementsAre(engine::Vec2(100, 250), engine::Vec2(7, 0)));

    // The elements are left open, so the file cannot be parsed. It replaces the good list, and not
    // even the animation begun in it may appear.
    folder.write("map_ani.xml", "<anis><Ani><x>100</x>");
    test::LogCapture log;
    map = showMap();
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(log.contains("initBgAni errorid:"));
    EXPECT_THAT(armatures(map), IsEmpty());
}

TEST_F(MapCountryTest, TheFirstMapOfARunOpensOnTheCurrentPointInEveryWindowShape)
{
    reach(9);
    for (engine::Size frame : {engine::Size{720, 1280}, engine::Size{1280, 720}, engine::Size{1920, 1080}}) {
        engine::Director::instance().setFrameSize(frame);
        app().onChangeScreenSize(static_cast<int>(frame.width), static_cast<int>(frame.height),
                                 frame.width > frame.height, engine::Director::instance().getRunningScene());
        // Both values outlive a map. Without the reset, the second and third window shapes would
        // no longer count as the first map of a run.
        GameData::getInstance()->mapUnlockShown = false;
        GameData::getInstance()->mapScrollY = 0;
        MapScene* map = showMap();
        ASSERT_NE(map, nullptr);
        const engine::Node* point = map->getPoint(9);
        // Takes the middle of the point's height, in world coordinates like the visible area it is
        // compared with.
        const float y = point->convertToWorldSpace({0, point->getContentSize().height / 2}).y;
        const float bottom = engine::Director::instance().getVisibleOrigin().y;
        const float height = engine::Director::instance().getVisibleSize().height;
        // The point must lie in the middle half of the view: with a bottom of 0 and a height of
        // 1280, between 320 and 960.
        EXPECT_GT(y, bottom + height / 4) << frame.width;
        EXPECT_LT(y, bottom + height * 3 / 4) << frame.width;
    }
}

} // namespace
