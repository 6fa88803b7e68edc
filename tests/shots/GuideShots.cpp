// The tutorial where a new player first meets it: over level 1's board, and over the first boss's difficulty choice.

#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/MapScene/GameView_BossLevel.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/ui/Button.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"

namespace {

constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;
constexpr int kFirstBoss = 5;
/// The guides a player who has come this far has seen, the farm's included.
constexpr int kFarmTutorialEnd = 30;
/// Long enough for the pig to have its say and the button to show.
constexpr float kStepShows = 3;

void pressGuideButton(test::GameHarness& game)
{
    if (GuideScene* guide = GuideScene::getInstance(); guide && guide->getButton())
        game.tap("GuideButton");
    game.wait(kStepShows);
}

/// The player has passed every level before `level` with two stars, and `level` stands open.
GameData* reachLevel(int level)
{
    GameData* data = GameData::getInstance();
    UserData* user = data->GetUserData();
    user->checkPoints.clear();
    for (int id = 1; id <= level; ++id)
        user->checkPoints.push_back(data->createNewCheckpoint(id, 1000, id < level ? 2 : 0, id < level));
    return data;
}

// Level 1 as a new player reaches it, from the menu's Play; its guide at the step that hands over the first swap.
const shots::Registration swapStep{"GuideInLevel", [](test::GameHarness& game) {
                                       game.wait(kUntilMenu);
                                       game.tap("PlayButton");
                                       game.wait(kStepShows + 2);
                                       pressGuideButton(game);
                                       pressGuideButton(game);
                                   }};

// The first boss's difficulty choice, with its guide at the step about the paid difficulties.
const shots::Registration bossStep{"GuideBossChoice", [](test::GameHarness& game) {
                                       game.wait(kUntilMenu);
                                       reachLevel(kFirstBoss);
                                       MGF_App::getInstance()->jumpView("MapScene", "", 0);
                                       game.wait(2);
                                       Abs_MGF_UI_View* map = MGF_Mgr_DynamicView::getViewWithViewType("MapScene");
                                       map->addChild(GameView_BossLevel::createMe("5_1"), 1);
                                       game.wait(kStepShows);
                                       pressGuideButton(game);
                                   }};

// The third level's start, where the first booster slot has opened: its guide points at the boosters' row.
const shots::Registration levelStartStep{
    "GuideLevelStart", [](test::GameHarness& game) {
        constexpr int kFirstBoosterLevel = 3;
        game.wait(kUntilMenu);
        reachLevel(kFirstBoosterLevel);
        MGF_App::getInstance()->jumpView("MapScene", "", 0);
        game.wait(2);
        Abs_MGF_UI_View* map = MGF_Mgr_DynamicView::getViewWithViewType("MapScene");
        map->addChild(GameView_LevelInfo::createMe(std::to_string(kFirstBoosterLevel) + ",0"), 1);
        game.wait(kStepShows);
    }};

// Level 8, where the shovel first stands in the booster bar: its guide points at it.
const shots::Registration boosterStep{"GuideBooster", [](test::GameHarness& game) {
                                          constexpr int kShovelLevel = 8;
                                          game.wait(kUntilMenu);
                                          GameData* data = reachLevel(kShovelLevel);
                                          for (int guide = 1; guide <= kFarmTutorialEnd; ++guide)
                                              data->setGuideIndex(guide);
                                          GuideScene::getInstance()->overWriteData("");
                                          GuideScene::getInstance()->addGuideTools(nullptr, kShovelLevel);
                                          MGF_App::getInstance()->jumpView("GameView_Play",
                                                                           std::to_string(kShovelLevel), 0);
                                          game.wait(kStepShows + 3);
                                      }};

} // namespace
