#include "GameLogic/App/GameLogic.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/I_MGF_GameLogic.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/shots/GuideShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <cmath>
#include <cstdio>
#include <functional>

namespace {

/// Opens the map first and asks for nothing else.
class MapFirst : public I_MGF_GameLogic
{
public:
    void onPause() override {}
    void onResume() override {}
    void onMsg(MGF_Message*) override {}
    void doRun(float) override {}
    void doPayResult(MGF_Message*) override {}
    std::string getFristViewName() const override { return "MapScene"; }
    std::string getFristViewParameters() const override { return ""; }
};

/// A winding path of points up the map, a road block every tenth.
std::vector<ScenePoint> windingPath()
{
    constexpr int kPoints = 30;
    constexpr float kRise = 190, kSwing = 300, kMiddle = 540;
    std::vector<ScenePoint> points;
    for (int id = 1; id <= kPoints; ++id) {
        ScenePoint point;
        point.id = id;
        point.levelNumber = id;
        point.x = kMiddle + kSwing * std::sin(static_cast<float>(id) * 0.6f) - 65;
        point.y = 120 + kRise * static_cast<float>(id - 1);
        point.type = id % 10 == 0 ? -1 : (id % 10 == 5 ? 1 : 0);
        points.push_back(point);
    }
    return points;
}

void reach(int current)
{
    UserData* user = GameData::getInstance()->GetUserData();
    user->checkPoints.clear();
    user->lives = 3;
    constexpr int kNextLifeIn = 425;
    user->lifeRecoverTime = static_cast<int>(test::GameHarness::kStartTime) + kNextLifeIn;
    user->bean = 2475;
    user->money = 36;
    for (int id = 1; id <= current; ++id) {
        auto record = std::make_shared<CheckPoint>();
        record->id = id;
        record->pass = id < current;
        record->star = id < current ? 1 + id % 3 : 0;
        user->checkPoints.push_back(record);
    }
}

const shots::Registration map{"Map", [](test::GameHarness& game) {
                                  engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
                                  engine::SpriteFrameCache::instance().addSpriteFramesWithFile("map.plist");
                                  ScenePointList::instance().assign(windingPath());
                                  reach(7);
                                  auto model = engine::make<Abs_MGF_GameModel>();
                                  model->loadGameCfg(0, 0);
                                  MGF_App::getInstance()->m_pModel = model;
                                  // The map alone on a scene of the window's shape, as the root layer would hold it.
                                  engine::Director& director = engine::Director::instance();
                                  Abs_MGF_UI_View::m_csVisibleArea = director.getVisibleSize();
                                  engine::Scene* scene = engine::Scene::create();
                                  Abs_MGF_UI_View* view = MapScene::createMe("");
                                  view->setPosition(director.getVisibleOrigin());
                                  scene->addChild(view);
                                  director.replaceScene(scene);
                                  game.step();
                              }};

/// The shipped map with its own points, pictures and animations, the player's marker at `reached`; the map
/// centres on it when it opens.
void shippedMap(test::GameHarness& game, int reached)
{
    const std::filesystem::path res = test::buildFolder() / "res";
    engine::files::addSearchPath(res.string(), true);
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile("map.plist");
    game.dataFolder().write("game_cfg/game.cfg", *engine::files::readFile((res / "game.cfg").string()));
    auto model = engine::make<GameModel>();
    model->loadGameCfg(0, 0);
    model->onLoadCfg("game.cfg");
    MGF_App::getInstance()->m_pModel = model;
    GameLogic logic;
    logic.loadLevelXml("farm_map.xml");
    reach(reached);
    // A fresh run: the map centres on the marker.
    GameData::getInstance()->mapUnlockShown = false;
    GameData::getInstance()->mapScrollY = 0;
    engine::Director& director = engine::Director::instance();
    Abs_MGF_UI_View::m_csVisibleArea = director.getVisibleSize();
    engine::Scene* scene = engine::Scene::create();
    Abs_MGF_UI_View* view = MapScene::createMe("");
    view->setPosition(director.getVisibleOrigin());
    scene->addChild(view);
    director.replaceScene(scene);
    game.step();
}

// Along the road, a stop in each country.
const shots::Registration meadow{"MapMeadow", [](test::GameHarness& game) { shippedMap(game, 4); }};
const shots::Registration orchard{"MapOrchard", [](test::GameHarness& game) { shippedMap(game, 21); }};
const shots::Registration frost{"MapFrost", [](test::GameHarness& game) { shippedMap(game, 33); }};
const shots::Registration river{"MapRiver", [](test::GameHarness& game) { shippedMap(game, 50); }};
const shots::Registration woods{"MapWoods", [](test::GameHarness& game) { shippedMap(game, 64); }};
const shots::Registration heights{"MapHeights", [](test::GameHarness& game) { shippedMap(game, 80); }};

} // namespace

namespace {

// The way to the farm, as the tutorial shows it once the farm has opened.
const shots::Registration mapGuide{"MapGuide", [](test::GameHarness& game) {
                                       GameData::getInstance()->farmOpen = 1;
                                       shippedMap(game, 6);
                                       shots::showGuide(game, MapScene::getInstace(), 26, GUIDE_OBJ_MAP);
                                   }};

} // namespace
