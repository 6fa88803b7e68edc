#include "GameLogic/App/MainGame.h"

#include "GameLogic/Player/GameData.h"
#include "engine/core/Log.h"

MainGame* MainGame::getInstance()
{
    // Kept for the life of the process.
    static MainGame* const instance = new MainGame();
    return instance;
}

void MainGame::InitGame()
{
    engine::log("MainGame::InitGame");
    GameData::getInstance()->InitGameData();
}
