#pragma once

#include "engine/core/ReleasePool.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace test {

/// A running scene on the manual frame clock, undrawn. Frames are stepped by hand.
class SceneFixture : public ::testing::Test
{
protected:
    SceneFixture()
    {
        director().reset();
        m_scene = engine::Scene::create();
        director().runWithScene(m_scene);
        step();
    }
    ~SceneFixture() override { director().reset(); }

    static engine::Director& director() { return engine::Director::instance(); }
    engine::Scene& scene() { return *m_scene; }

    /// Runs `frames` frames of `dt` seconds each.
    void step(float dt = 1.f / 60, int frames = 1)
    {
        for (int i = 0; i < frames; ++i)
            director().step(dt);
    }

private:
    engine::Ptr<engine::Scene> m_scene;
};

} // namespace test
