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

/// Where start-up puts the tutorial's overlay among the root layer's children.
inline constexpr int kOverlayZ = 16;

/// The tutorial over a screen already on show, with guide `id` started on it and its pig done talking.
inline void showGuide(test::GameHarness& game, engine::Node* screen, int id, GuideObjEnum kind)
{
    engine::files::addSearchPath((test::buildFolder() / "res").string(), true);
    // The overlay that start-up made, when the screen is where the game puts its screens; otherwise one of its own
    // in the screen's scene.
    GuideScene* made = GuideScene::getInstance();
    if (!made || !made->isRunning()) {
        engine::Director& director = engine::Director::instance();
        auto* overlay = dynamic_cast<GuideScene*>(GuideScene::createMe(""));
        // Beside the screen: in the app's root layer, as start-up puts it, when the screen stands there.
        engine::Node* root = MGF_App::getInstance()->m_pRootLayer;
        bool inRoot = false;
        for (const engine::Node* node = screen; node && root; node = node->getParent())
            inRoot = inRoot || node == root;
        if (inRoot) {
            root->addChild(overlay, kOverlayZ);
        } else {
            overlay->setPosition(director.getVisibleOrigin());
            director.getRunningScene()->addChild(overlay, kOverlayZ);
        }
    }
    GuideScene::showGuideScene(screen, id, kind);
    game.wait(3);
}

} // namespace shots
