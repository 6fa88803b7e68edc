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

/// Above every screen and dialog.
inline constexpr int kOverlayZ = 16;

/// The tutorial over a screen already on show, with guide `id` started on it and its pig done talking.
inline void showGuide(test::GameHarness& game, engine::Node* screen, int id, GuideObjEnum kind)
{
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    engine::Director& director = engine::Director::instance();
    auto* overlay = dynamic_cast<GuideScene*>(GuideScene::createMe(""));
    // Over a screen in the app's root layer the overlay lies in that layer too, as the game puts it.
    engine::Node* root = MGF_App::getInstance()->m_pRootLayer;
    engine::Node* up = screen;
    while (up && up != root)
        up = up->getParent();
    if (root && up == root) {
        root->addChild(overlay, kOverlayZ);
    } else {
        overlay->setPosition(director.getVisibleOrigin());
        director.getRunningScene()->addChild(overlay, kOverlayZ);
    }
    GuideScene::showGuideScene(screen, id, kind);
    game.wait(3);
}

} // namespace shots
