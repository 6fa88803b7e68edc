#pragma once

#include "GameLogic/Guide/GuideScene.h"
#include "MGF/App/MGF_App.h"
#include "MGF/View/MGF_GameLayer.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Paths.h"

namespace shots {

/// The tutorial over a screen already on show, with guide `id` started on it and its pig done talking.
/// Where the game puts the overlay: above the screens in the application's root layer, which carries the screens'
/// scale; a screen shown without the application gets it on the scene.
inline void addOverlay()
{
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    engine::Director& director = engine::Director::instance();
    auto* overlay = dynamic_cast<GuideScene*>(GuideScene::createMe(""));
    MGF_App* app = MGF_App::peekInstance();
    if (app && app->m_pRootLayer && app->m_pRootLayer->isRunning()) {
        app->m_pRootLayer->addChild(overlay, 16);
        return;
    }
    overlay->setPosition(director.getVisibleOrigin());
    director.getRunningScene()->addChild(overlay, 16);
}

inline void showGuide(test::GameHarness& game, engine::Node* screen, int id, GuideObjEnum kind)
{
    addOverlay();
    GuideScene::showGuideScene(screen, id, kind);
    game.wait(3);
}

/// The guide of the level on the play screen, as it shows once the goals have gone; the level counts as the
/// furthest one reached.
inline void showLevelGuide(test::GameHarness& game, engine::Node* play, int level)
{
    addOverlay();
    GuideScene::showGuideSceneOnBattle(play, level);
    game.wait(3);
}

} // namespace shots
