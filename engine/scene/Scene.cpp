/*
 * Creates scenes, adds a physics world on request once creation has succeeded, and sizes a scene
 * after its node part initialises.
 */
#include "engine/scene/Scene.h"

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
    coverWindow();
    return true;
}

} // namespace engine
