#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

/// An empty full-screen layer. The game runs in one scene and switches views inside it, so nothing shows this one;
/// it stays for a host that starts on a scene of its own.
class LoginScene : public engine::Layer
{
public:
    static LoginScene* create();
    /// A new scene holding one new layer.
    static engine::Scene* createScene();
};
