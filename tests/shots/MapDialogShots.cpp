#include "GameLogic/MapScene/GameView_BossLevel.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/MapScene/GameView_RoadBlock.h"
#include "GameLogic/MapScene/GameView_RoadBlockPop.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/FriendData.h"
#include "GameLogic/Player/GameData.h"
#include "GameLogic/Player/ScenePointList.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Storage/MGF_IO.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <functional>

namespace {

constexpr int kGate = 10;
constexpr int kBoss = 5;

/// Twelve points up the map: a boss at the fifth, a road block at the tenth.
std::vector<ScenePoint> points()
{
    std::vector<ScenePoint> list;
    for (int id = 1; id <= 12; ++id) {
        ScenePoint point;
        point.id = id;
        point.levelNumber = id < kGate ? id : id - 1;
        point.x = id % 2 ? 360 : 600;
        point.y = 200 + 170 * static_cast<float>(id - 1);
        point.type = id == kGate ? -1 : (id == kBoss ? 1 : 0);
        point.blockMinutes = 24 * 60;
        list.push_back(point);
    }
    return list;
}

/// The player stands at `current`, with stars on the levels behind, lives, beans and a few boosters.
void standAt(int current)
{
    GameData* data = GameData::getInstance();
    data->startGameNum = 1;
    UserData* user = data->GetUserData();
    user->checkPoints.clear();
    user->lives = 4;
    user->bean = 1450;
    user->money = 20;
    for (int id = 1; id <= current; ++id) {
        auto record = data->createNewCheckpoint(id, 1000 * id, id < current ? 1 + id % 3 : 0, id < current);
        if (record)
            user->checkPoints.push_back(record);
    }
    data->AddTool(1, 2);
    data->AddTool(3, 1);
}

/// The map behind the dialog, as the player left it.
void toMap(test::GameHarness& game, int current)
{
    game.wait(GameView_MainMenu::kStartAnswerTimeout + 3);
    for (const char* sheet : {"map.plist", "board.plist", "tools.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    ScenePointList::instance().assign(points());
    // The levels' goals come from the level database, which an installed game keeps with its settings.
    std::filesystem::copy_file(test::buildFolder() / "res" / "map.db", MGF_IO::file_get_cfgPath("map.db"),
                               std::filesystem::copy_options::overwrite_existing);
    standAt(current);
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.wait(3);
}

void open(Abs_MGF_UI_View* dialog)
{
    if (MapScene* map = MapScene::getInstace(); map && dialog)
        map->addChild(dialog, 1);
}

const shots::Registration levelStart{"LevelStart", [](test::GameHarness& game) {
                                         toMap(game, 8);
                                         open(GameView_LevelInfo::createMe("3,0"));
                                     }};
/// Four friends who played the third level, and the player logged in among them.
void addFriends()
{
    GameDataHooks hooks;
    hooks.socialAuthorized = [] { return true; };
    GameData::getInstance()->setHooks(std::move(hooks));
    // The player data outlives each run of the game here.
    GameData::getInstance()->GetUserData()->friends.clear();
    int score = 5200;
    for (const char* name : {"Maple", "Juniper", "Rowan", "Hazel"}) {
        auto f = std::make_shared<Friend>();
        f->id = std::string("fb-") + name;
        f->name = name;
        f->isPlayer = true;
        f->friendData = std::make_unique<FriendData>();
        auto level = std::make_shared<CheckPoint>();
        level->id = 3;
        level->score = score;
        level->pass = true;
        score -= 1300;
        f->friendData->checkPoints.push_back(level);
        GameData::getInstance()->GetUserData()->friends.push_back(f);
    }
}

const shots::Registration friends{"LevelStartFriends", [](test::GameHarness& game) {
                                      toMap(game, 8);
                                      addFriends();
                                      open(GameView_LevelInfo::createMe("3,0"));
                                  }};
const shots::Registration bossStart{"LevelStartBoss", [](test::GameHarness& game) {
                                        toMap(game, 8);
                                        open(GameView_LevelInfo::createMe("5,1"));
                                    }};
const shots::Registration bossChoice{"BossChoice", [](test::GameHarness& game) {
                                         toMap(game, 8);
                                         open(GameView_BossLevel::createMe("5_1"));
                                     }};
const shots::Registration roadBlock{"RoadBlock", [](test::GameHarness& game) {
                                        toMap(game, kGate);
                                        open(GameView_RoadBlock::createMe(std::to_string(kGate)));
                                    }};
const shots::Registration roadBlockOpen{"RoadBlockOpen", [](test::GameHarness& game) {
                                            toMap(game, kGate);
                                            open(GameView_RoadBlockPop::createMe(std::to_string(kGate)));
                                        }};

} // namespace
