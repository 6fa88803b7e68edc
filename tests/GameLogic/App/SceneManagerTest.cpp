#include "GameLogic/App/SceneManager.h"

#include "GameLogic/App/LoginScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

engine::Scene* running()
{
    return engine::Director::instance().getRunningScene();
}

// The game never leaves its one scene; a host that asks by number gets the map or the empty login scene, and the
// scene the game ran in can be put back.
TEST(SceneManagerTest, ReplacesTheRunningSceneByNumberAndOnlyForItsTwoScenes)
{
    test::GameHarness game;
    // The levels beside the player's data, as the host installs them, and the start run to the menu, so that the
    // map has its points and pictures.
    const std::filesystem::path config = std::filesystem::path(game.dataFolder().root()) / "game_cfg";
    std::filesystem::create_directories(config);
    for (const char* file : {"game.cfg", "map.db"})
        std::filesystem::copy_file(test::buildFolder() / "res" / file, config / file,
                                   std::filesystem::copy_options::overwrite_existing);
    game.wait(GameView_MainMenu::kStartAnswerTimeout + 3);
    const engine::Ptr<engine::Scene> gameScene = running();
    ASSERT_NE(gameScene, nullptr);
    SceneManager* scenes = SceneManager::getInstance();

    for (const int other : {0, 1, 2, 5, -4}) {
        scenes->SetCurrentScene(other);
        game.step();
        EXPECT_EQ(running(), gameScene.get()) << other;
    }

    scenes->SetCurrentScene(SceneManager::kLoginScene);
    game.step();
    ASSERT_NE(running(), gameScene.get());
    ASSERT_EQ(running()->getChildren().size(), 1u);
    auto* login = dynamic_cast<LoginScene*>(running()->getChildren().front().get());
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->getChildren().empty());

    scenes->SetCurrentScene(SceneManager::kMapScene);
    game.step();
    ASSERT_EQ(running()->getChildren().size(), 1u);
    auto* map = dynamic_cast<Abs_MGF_UI_View*>(running()->getChildren().front().get());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->m_strViewType, "MapScene");

    engine::Director::instance().replaceScene(gameScene);
    game.step();
    EXPECT_EQ(running(), gameScene.get());
}

} // namespace
