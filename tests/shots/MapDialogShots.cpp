#include "GameLogic/MapScene/GameView_BossLevel.h"
#include "GameLogic/MapScene/GameView_LevelInfo.h"
#include "GameLogic/MapScene/GameView_RoadBlock.h"
#include "GameLogic/MapScene/MapScene.h"
#include "GameLogic/Menu/GameView_MainMenu.h"
#include "GameLogic/Player/Friend.h"
#include "GameLogic/Player/FriendData.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "MGF/Storage/MGF_IO.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/shots/MapShot.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

namespace {

// Points of the shipped map: its first boss and its first road block.
constexpr int kBoss = 5;
constexpr int kGate = 14;

/// The map behind the dialog, as the player left it, with the player at `current`, a few boosters in stock and
/// `prepare` done.
void toMap(test::GameHarness& game, int current, const std::function<void()>& prepare = {})
{
    game.wait(GameView_MainMenu::kStartAnswerTimeout + 3);
    for (const char* sheet : {"board.plist", "tools.plist"})
        engine::SpriteFrameCache::instance().addSpriteFramesWithFile(sheet);
    // The levels' goals come from the level database, which an installed game keeps with its settings.
    std::filesystem::copy_file(test::buildFolder() / "res" / "map.db", MGF_IO::file_get_cfgPath("map.db"),
                               std::filesystem::copy_options::overwrite_existing);
    shots::shippedMap(game, current, [&] {
        GameData* data = GameData::getInstance();
        data->AddTool(1, 2);
        data->AddTool(3, 1);
        if (prepare)
            prepare();
    });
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
/// Four friends who played the third level, and the player logged in among them under the account's own name.
void addFriends()
{
    GameDataHooks hooks;
    hooks.socialAuthorized = [] { return true; };
    GameData::getInstance()->setHooks(std::move(hooks));
    const SocialUserData me{"fb-Sorrel", "Sorrel", ""};
    GameData::getInstance()->FBLoginToServer(&me);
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
                                        open(GameView_LevelInfo::createMe(std::to_string(kBoss) + ",1"));
                                    }};
const shots::Registration bossChoice{"BossChoice", [](test::GameHarness& game) {
                                         toMap(game, 8);
                                         open(GameView_BossLevel::createMe(std::to_string(kBoss) + "_1"));
                                     }};
const shots::Registration roadBlock{"RoadBlock", [](test::GameHarness& game) {
                                        toMap(game, kGate);
                                        open(GameView_RoadBlock::createMe(std::to_string(kGate)));
                                    }};
// The gate's wait is over: the map offers the way on as it opens.
const shots::Registration roadBlockOpen{
    "RoadBlockOpen", [](test::GameHarness& game) {
        toMap(game, kGate, [] {
            GameData::getInstance()->getCheckpointFromUserData(kGate)->block->unlockTime =
                static_cast<int>(engine::clock::seconds()) - 1;
        });
        if (!MGF_Mgr_DynamicView::getViewWithViewType("GameView_RoadBlockPop"))
            throw std::runtime_error("the map did not offer the open gate");
    }};

} // namespace
