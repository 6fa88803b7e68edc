// The map in the real game, its window turned between portrait and landscape as a player turns the device.

#include "GameLogic/Common/TopMenu.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/MapScene/buttonSprite.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/scene/Director.h"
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

    /// Drags the map by hand until the player's point stands low on the screen, and answers where.
    float dragPointLow(MapScene* map)
    {
        const engine::Size visible = engine::Director::instance().getVisibleSize();
        const engine::Vec2 origin = engine::Director::instance().getVisibleOrigin();
        // Beside the road, so that the finger chooses no point.
        const engine::Vec2 start{origin.x + visible.width * 0.08f, origin.y + visible.height * 0.6f};
        for (int tries = 0; tries < 4 && pointBetweenBars(map) > 0.2f; ++tries) {
            game.dragAt(start, {0, -visible.height * 0.1f}, 8);
            game.wait(kSettle);
        }
        return pointBetweenBars(map);
    }

    test::GameHarness game;
};

TEST_F(MapSceneTurnTest, ThePlayersPointStaysOnTheScreenAcrossTurnsEitherWay)
{
    MapScene* map = openMap();
    ASSERT_NE(map, nullptr);
    const float low = dragPointLow(map);
    ASSERT_GT(low, 0);
    ASSERT_LT(low, 0.2f) << "the drag should have left the point low in portrait";
    for (engine::Size frame : {kLandscape, kPortrait, kLandscape, kPortrait}) {
        game.resize(frame);
        game.wait(kSettle);
        ASSERT_EQ(MapScene::getInstace(), map);
        ASSERT_NE(map->getPoint(map->getCurPointId()), nullptr);
        const float at = pointBetweenBars(map);
        EXPECT_GT(at, 0.05f) << frame.width << "x" << frame.height;
        EXPECT_LT(at, 0.95f) << frame.width << "x" << frame.height;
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
