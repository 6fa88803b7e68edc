#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create()
{
    return createAutoreleased<Scene>();
}

Scene* Scene::createWithPhysics()
{
    Scene* scene = create();
    if (scene)
        scene->m_physics = make<PhysicsWorld>();
    return scene;
}

bool Scene::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getWinSize());
    return true;
}

} // namespace engine
