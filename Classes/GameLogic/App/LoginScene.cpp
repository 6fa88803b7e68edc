/*
 * Builds the login layer and a scene around it; if the layer cannot be made, the scene is returned
 * empty.
 */
#include "GameLogic/App/LoginScene.h"

#include "engine/scene/Scene.h"

LoginScene* LoginScene::create()
{
    return engine::createAutoreleased<LoginScene>();
}

engine::Scene* LoginScene::createScene()
{
    engine::Scene* scene = engine::Scene::create();
    if (scene)
        if (LoginScene* layer = create())
            scene->addChild(layer);
    return scene;
}
