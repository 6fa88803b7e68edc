#include "GameLogic/App/GameLogic.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/I_MGF_GameLogic.h"
#include "MGF/App/MGF_App.h"
#include "MGF/App/MGF_GameModel.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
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

/// The shipped map with its own points, pictures and animations, the player's marker at `reached`; the map
/// centres on it when it opens.
void shippedMap(test::GameHarness& game, int reached)
{
    const std::filesystem::path res = test::buildFolder() / "res";
    engine::files::addSearchPath(res.string(), true);
    // The sheets the map draws from, in the order the game loads them when it starts.
    for (const char* sheet : {"map.plist", "ui.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    game.dataFolder().write("game_cfg/game.cfg", *engine::files::readFile((res / "game.cfg").string()));
    auto model = engine::make<GameModel>();
    model->loadGameCfg(0, 0);
    model->onLoadCfg("game.cfg");
    MGF_App::getInstance()->m_pModel = model;
    GameLogic logic;
    logic.loadLevelXml("farm_map.xml");
    // The scenery's animations, the gift mark on locked points among them, as the game loads them when it starts.
    for (int n = 1; n <= model->m_nBgAniItemCount; ++n)
        engine::ArmatureCache::instance().addFile(engine::format("mapui.bundle/bg_ani_%02d.ExportJson", n));
    reach(reached);
    // A fresh run: the map centres on the marker, and the first-purchase offer stays shut.
    GameData::getInstance()->mapUnlockShown = false;
    GameData::getInstance()->mapScrollY = 0;
    GameData::getInstance()->startGameNum = 1;
    // Opened as the game opens it, in the app's root layer: at the screen's design size and scale, as a player sees
    // it in a window.
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.step();
}

// The map as a player who has just won a few levels sees it, and then a stop in each country along the road.
const shots::Registration map{"Map", [](test::GameHarness& game) { shippedMap(game, 7); }};
const shots::Registration meadow{"MapMeadow", [](test::GameHarness& game) { shippedMap(game, 4); }};
const shots::Registration orchard{"MapOrchard", [](test::GameHarness& game) { shippedMap(game, 21); }};
const shots::Registration frost{"MapFrost", [](test::GameHarness& game) { shippedMap(game, 33); }};
const shots::Registration river{"MapRiver", [](test::GameHarness& game) { shippedMap(game, 50); }};
const shots::Registration woods{"MapWoods", [](test::GameHarness& game) { shippedMap(game, 64); }};
const shots::Registration heights{"MapHeights", [](test::GameHarness& game) { shippedMap(game, 80); }};
// The gift box a point carries, opened as the map plays in the point: five diamonds for the first one on the road.
const shots::Registration gift{"MapGift", [](test::GameHarness& game) {
                                   shippedMap(game, 5);
                                   MapScene::getInstace()->addGiftBox("jewel", 5, nullptr, false);
                                   game.wait(3);
                               }};
// The host has a video ready: the map offers it beside its other side buttons.
const shots::Registration video{"MapVideo", [](test::GameHarness& game) {
                                    shippedMap(game, 7);
                                    MGF_App::getInstance()->postNotify("mac_notify_ad_ready", "chartboost", true);
                                    game.step();
                                }};

} // namespace

namespace {

// The way to the farm, as the tutorial shows it once the farm has opened.
const shots::Registration mapGuide{"MapGuide", [](test::GameHarness& game) {
                                       GameData::getInstance()->farmOpen = 1;
                                       shippedMap(game, 6);
                                       shots::showGuide(game, MapScene::getInstace(), 26, GUIDE_OBJ_MAP);
                                   }};

} // namespace
