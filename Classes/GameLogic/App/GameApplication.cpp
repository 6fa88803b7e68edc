#include "GameLogic/App/GameApplication.h"

#include "GameLogic/App/TitleScene.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Director.h"

namespace tillerhaven {

bool GameApplication::onLaunched(engine::Application&)
{
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize(kDesignSize, engine::ResolutionPolicy::ShowAll);
    engine::Scene* scene = TitleScene::create();
    if (!scene)
        return false;
    director.runWithScene(scene);
    return true;
}

void GameApplication::onBackground()
{
    engine::AudioPlayer::instance().pauseMusic();
    engine::AudioPlayer::instance().pauseAllEffects();
}

void GameApplication::onForeground()
{
    engine::AudioPlayer::instance().resumeAllEffects();
    engine::AudioPlayer::instance().resumeMusic();
}

} // namespace tillerhaven
