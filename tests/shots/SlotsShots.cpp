#include "GameLogic/MapScene/Slots/GameView_Lottery.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <functional>

namespace {

/// The lever's reels have stopped and the prize has come up.
constexpr float kSpinShown = 7;

/// The slot machine over a plain scene for a player at that level, with the shipped rules, after `prepare`.
GameView_Lottery* openSlots(test::GameHarness& game, int level = 20,
                            const std::function<void(GameModel_Lottery&)>& prepare = {})
{
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    for (const char* sheet : {"common.plist", "map.plist", "tools.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    MGF_App* app = MGF_App::getInstance();
    app->sound_setOn(false);
    app->effect_setOn(false);
    auto model = engine::make<GameModel>();
    model->loadGameCfg(0, 0);
    model->onLoadGameRecord();
    app->m_pModel = model;
    ConfigData::getInstance()->ReadToolConfig();
    GameData* data = GameData::getInstance();
    UserData* user = data->GetUserData();
    user->bean = 2475;
    user->money = 36;
    user->checkPoints.clear();
    for (int id = 1; id <= level; ++id) {
        auto record = std::make_shared<CheckPoint>();
        record->id = id;
        record->pass = id < level;
        user->checkPoints.push_back(record);
    }
    MGF_Helper::rndSeed(7);
    if (prepare)
        prepare(model->m_lottery);
    engine::Director& director = engine::Director::instance();
    Abs_MGF_UI_View::m_csVisibleArea = director.getVisibleSize();
    engine::Scene* scene = engine::Scene::create();
    auto* view = static_cast<GameView_Lottery*>(GameView_Lottery::createMe(""));
    view->setPosition(director.getVisibleOrigin());
    scene->addChild(view);
    director.replaceScene(scene);
    game.wait(0.5f);
    return view;
}

/// Makes every draw of the band land on the given class.
void alwaysClass(GameModel_Lottery& lottery, int band, int wanted)
{
    for (GameModel_LotteryItem& item : lottery.levels[static_cast<std::size_t>(band)].items)
        item.drop = item.id == wanted ? 1001 : 0;
}

void pull(test::GameHarness& game)
{
    game.tap("spinButtonCallback");
    game.wait(kSpinShown);
}

const shots::Registration idle{"Slots", [](test::GameHarness& game) { openSlots(game); }};

const shots::Registration spinning{"SlotsSpinning", [](test::GameHarness& game) {
                                       openSlots(game);
                                       game.tap("spinButtonCallback");
                                       game.wait(1.2f);
                                   }};

const shots::Registration fruit{"SlotsFruitWin", [](test::GameHarness& game) {
                                    openSlots(game, 5, [](GameModel_Lottery& lottery) { alwaysClass(lottery, 0, 2); });
                                    pull(game);
                                }};

const shots::Registration box{"SlotsBoxWin", [](test::GameHarness& game) {
                                  openSlots(game, 20, [](GameModel_Lottery& lottery) { alwaysClass(lottery, 1, 3); });
                                  pull(game);
                              }};

const shots::Registration big{"SlotsBigReward", [](test::GameHarness& game) {
                                  openSlots(game, 20, [](GameModel_Lottery& lottery) {
                                      alwaysClass(lottery, 1, 1);
                                      lottery.lotteryCount = 9;
                                      lottery.lastSpinTime = 1;
                                  });
                                  pull(game);
                              }};

} // namespace
