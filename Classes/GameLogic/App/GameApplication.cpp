#include "GameLogic/App/GameApplication.h"

#include "GameLogic/App/TitleScene.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Director.h"
#include "platform/SDKManager.h"

namespace tillerhaven {

bool GameApplication::onLaunched(engine::Application&)
{
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::NoBorder);
    engine::Scene* scene = TitleScene::create();
    if (!scene)
        return false;
    director.runWithScene(scene);
    // Whatever the host scheduled while the game was away is due no longer.
    SDKManager::getInstance()->removeLocalNofification();
    return true;
}

void GameApplication::onResized(engine::Size)
{
    // The title is laid out for the window's shape; a new shape gets a new title.
    if (engine::Scene* scene = TitleScene::create())
        engine::Director::instance().replaceScene(scene);
}

void GameApplication::onBackground()
{
    engine::AudioPlayer::instance().pauseMusic();
    engine::AudioPlayer::instance().pauseAllEffects();
    SDKManager::getInstance()->addLocalNotification();
}

void GameApplication::onForeground()
{
    SDKManager::getInstance()->removeLocalNofification();
    engine::AudioPlayer::instance().resumeAllEffects();
    engine::AudioPlayer::instance().resumeMusic();
}

} // namespace tillerhaven
