#include "GameLogic/Common/AlertPanel.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Menu/RatePanel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "tests/shots/MapShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <string>

namespace {

/// Past the wait for a host that does not answer, and the bar's run to the end.
constexpr float kUntilMenu = GameView_MainMenu::kStartAnswerTimeout + 3;
/// A level of the shipped map that no guide is bound to.
constexpr int kPlainLevel = 10;

void toMenu(test::GameHarness& game)
{
    game.wait(kUntilMenu);
}

Abs_MGF_UI_View* menu()
{
    return MGF_Mgr_DynamicView::getViewWithViewType("GameView_MainMenu");
}

// The game opens on it: nothing to do.
const shots::Registration loading{"Loading", [](test::GameHarness&) {}};
const shots::Registration mainMenu{"MainMenu", toMenu};
const shots::Registration exitQuestion{"ExitQuestion", [](test::GameHarness& game) {
                                           toMenu(game);
                                           game.pressBack();
                                       }};
const shots::Registration settings{"Settings", [](test::GameHarness& game) {
                                       toMenu(game);
                                       game.tap("SettingsButton");
                                   }};
/// A player whose furthest level is a plain one, with no guide to keep the pause button shut.
void reachPlainLevel()
{
    GameData* data = GameData::getInstance();
    UserData* user = data->GetUserData();
    user->checkPoints.clear();
    for (int id = 1; id <= kPlainLevel; ++id)
        user->checkPoints.push_back(data->createNewCheckpoint(id, 1000, id < kPlainLevel ? 2 : 0, id < kPlainLevel));
}

// The same dialog over a level, reached as a player reaches it: from the level's start into the level, then its
// pause button.
const shots::Registration settingsInPlay{
    "SettingsInPlay", [](test::GameHarness& game) {
        // What the host installs beside the player's data before the first
        // start.
        const std::filesystem::path config = std::filesystem::path(game.dataFolder().root()) / "game_cfg";
        std::filesystem::create_directories(config);
        for (const char* file : {"game.cfg", "map.db"})
            std::filesystem::copy_file(test::buildFolder() / "res" / file, config / file,
                                       std::filesystem::copy_options::overwrite_existing);
        toMenu(game);
        reachPlainLevel();
        MGF_App::getInstance()->jumpView("GameView_Play", std::to_string(kPlainLevel), 0);
        game.wait(6);
        game.tap("PauseButton");
        game.wait(1);
    }};
const shots::Registration privacy{"Privacy", [](test::GameHarness& game) {
                                      toMenu(game);
                                      game.tap("SettingsButton");
                                      game.wait(1);
                                      game.tap("PrivacyButton");
                                  }};
const shots::Registration connectPrompt{"ConnectPrompt", [](test::GameHarness& game) {
                                            toMenu(game);
                                            game.tap("QuestionButton");
                                        }};
const shots::Registration notice{"NetworkNotice", [](test::GameHarness& game) {
                                     toMenu(game);
                                     AlertPanel::showAlertPanel(AlertType::NetworkError, menu(), 1, nullptr);
                                 }};
// The map asks for a review as the player chooses the sixteenth point, over its level-start dialog.
const shots::Registration ratePrompt{"RatePrompt", [](test::GameHarness& game) {
                                         constexpr int kReviewPoint = 16;
                                         toMenu(game);
                                         shots::shippedMap(game, kReviewPoint);
                                         game.wait(1);
                                         MapScene::getInstace()->addChild(
                                             GameView_LevelInfo::createMe(std::to_string(kReviewPoint) + ",0"), 1);
                                         game.wait(0.5f);
                                         RatePanel::showRatePanel();
                                     }};

} // namespace
