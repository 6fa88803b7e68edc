#include "GameLogic/App/SceneManager.h"

#include "GameLogic/App/LoginScene.h"
#include "MGF/View/Abs_MGF_UI_View.h"
#include "MGF/View/MGF_Mgr_DynamicView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

SceneManager* SceneManager::getInstance()
{
    // Kept for the life of the process.
    static SceneManager* const instance = new SceneManager();
    return instance;
}

void SceneManager::SetCurrentScene(int scene)
{
    engine::Scene* next = nullptr;
    if (scene == kMapScene) {
        // The map is reached by its registered name, as every screen reaches another.
        next = engine::Scene::create();
        if (Abs_MGF_UI_View* map = MGF_Mgr_DynamicView::createView("MapScene", ""); map && next)
            next->addChild(map);
    } else if (scene == kLoginScene) {
        next = LoginScene::createScene();
    }
    if (next)
        engine::Director::instance().replaceScene(next);
}
