#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A physics world, which scenes that ask for one keep and nothing else uses.
class PhysicsWorld : public Object
{
public:
    Vec2 gravity{0, -98};
};

/// The root of what is on screen; as large as the design.
class Scene : public Node
{
public:
    static Scene* create();
    static Scene* createWithPhysics();
    bool init() override;

    PhysicsWorld* getPhysicsWorld() const { return m_physics.get(); }

private:
    Ptr<PhysicsWorld> m_physics;
};

} // namespace engine
