/*
 * Registers pictures of the slot machine at rest, in mid-spin and after three wins whose class is
 * fixed beforehand. Static objects add the shots before `main` runs, and each one is later shown
 * in a game booted for it alone. `openSlots` brings up the map, sets the player and the lottery,
 * then taps through to the machine. The winning shots change the drop weights before that tap and
 * pull the lever after it.
 */
#include "GameLogic/MapScene/Slots/GameView_Lottery.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/ConfigData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Util/MGF_Helper.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/shots/MapShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"

#include <functional>
#include <stdexcept>

namespace {

/// The lever's reels have stopped and the prize has come up.
constexpr float kSpinShown = 7;

/// The slot machine as a player at that level opens it, from its button on the map, with the shipped rules, after
/// `prepare`.
GameView_Lottery* openSlots(test::GameHarness& game, int level = 20,
                            const std::function<void(GameModel_Lottery&)>& prepare = {})
{
    GameModel& model = shots::shippedMap(game, level);
    for (const char* sheet : {"common.plist", "tools.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    MGF_App* app = MGF_App::getInstance();
    app->sound_setOn(false);
    app->effect_setOn(false);
    model.onLoadGameRecord();
    ConfigData::getInstance()->ReadToolConfig();
    UserData* user = GameData::getInstance()->GetUserData();
    user->bean = 2475;
    user->money = 36;
    MGF_Helper::rndSeed(7);
    // Runs once the record and tool rules are loaded and before the machine opens. An empty
    // function tests false, so shots that pass none keep the drops as they are.
    if (prepare)
        prepare(model.m_lottery);
    game.wait(1);
    game.tap("LotteryButton");
    game.wait(0.5f);
    // The cast gives null both for no view and for one of another type. `take` catches the throw,
    // prints it and goes on to the next shot.
    auto* view = dynamic_cast<GameView_Lottery*>(MGF_Mgr_DynamicView::getViewWithViewType("GameView_Lottery"));
    if (!view)
        throw std::runtime_error("the slot machine did not open from the map");
    return view;
}

/// Makes every draw of the band land on the given class.
void alwaysClass(GameModel_Lottery& lottery, int band, int wanted)
{
    // With band 1 and class 3, the item with id 3 gets 1001 and the others in `levels[1]` get 0;
    // other bands keep their drops.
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
                                       // `take` waits another 1.5 seconds, so the picture falls
                                       // about 2.7 seconds after the tap, well short of
                                       // `kSpinShown`.
                                       game.wait(1.2f);
                                   }};

const shots::Registration fruit{"SlotsFruitWin", [](test::GameHarness& game) {
                                    // The band changed must be the one this level draws from, so
                                    // level and band are chosen together.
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
