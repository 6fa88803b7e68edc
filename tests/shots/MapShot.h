#pragma once

#include "GameLogic/App/GameLogic.h"
#include "GameLogic/Guide/GuideScene.h"
#include "GameLogic/Model/GameModel.h"
#include "GameLogic/Player/GameData.h"
#include "MGF/App/MGF_App.h"
#include "engine/animation/ArmatureCache.h"
#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrameCache.h"
#include "tests/shots/Shots.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace shots {

/// The tutorial's guides a player at point `current` has been through: those of the points behind, and past the
/// farm's point the whole of the map's and the farm's tutorial.
inline void guidesSeenBefore(int current)
{
    constexpr int kFarmPoint = 6, kFarmTutorialEnd = 30;
    GameData* data = GameData::getInstance();
    for (int id = 1; id <= (current > kFarmPoint ? kFarmTutorialEnd : current - 1); ++id)
        data->setGuideIndex(id);
    if (GuideScene* overlay = GuideScene::getInstance())
        overlay->overWriteData("");
}

/// The player at point `current` of the map: the points behind won with a few stars, three lives, some beans and
/// diamonds.
inline void reach(int current)
{
    UserData* user = GameData::getInstance()->GetUserData();
    user->checkPoints.clear();
    user->lives = 3;
    constexpr int kNextLifeIn = 425;
    user->lifeRecoverTime = static_cast<int>(test::GameHarness::kStartTime) + kNextLifeIn;
    user->bean = 2475;
    user->money = 36;
    // As the game records them: a road block reached carries its wait.
    for (int id = 1; id <= current; ++id)
        if (auto record = GameData::getInstance()->createNewCheckpoint(id, 1000 * id, id < current ? 1 + id % 3 : 0,
                                                                       id < current))
            user->checkPoints.push_back(std::move(record));
    guidesSeenBefore(current);
}

/// The shipped map with its own points, pictures and animations, the player's marker at `reached`; the map
/// centres on it when it opens. `prepare` changes the player's data before it does. The game's model is the one
/// returned.
inline GameModel& shippedMap(test::GameHarness& game, int reached, const std::function<void()>& prepare = {})
{
    waitForStartUp(game);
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
    if (prepare)
        prepare();
    // A fresh run: the map centres on the marker, and the first-purchase offer stays shut.
    GameData::getInstance()->mapUnlockShown = false;
    GameData::getInstance()->mapScrollY = 0;
    GameData::getInstance()->startGameNum = 1;
    // Opened as the game opens it, in the app's root layer: at the screen's design size and scale, as a player sees
    // it in a window.
    MGF_App::getInstance()->jumpView("MapScene", "", 0);
    game.step();
    return *model;
}

} // namespace shots
