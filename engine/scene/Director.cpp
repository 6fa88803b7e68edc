/*
 * Runs the frame loop and holds what it drives: the running scene, the scheduler, the actions, the
 * event dispatcher and the mapping between design units and window pixels. Each step runs queued
 * functions, texture arrivals, actions and scheduled updates, then switches scene if one was asked
 * for, draws, and drains the release pool. Scene requests are only stored, so a scene is not
 * swapped out in the middle of its own update. Setting either size recomputes the geometry that
 * the conversions read.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/core/ReleasePool.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Director& Director::instance()
{
    // Never destroyed: nodes that outlive main still unschedule themselves through it.
    static auto* director = new Director;
    return *director;
}

Director::Director()
    : m_scheduler(std::make_unique<Scheduler>()), m_actions(std::make_unique<ActionManager>()),
      m_events(std::make_unique<EventDispatcher>())
{
    updateGeometry();
}

void Director::runWithScene(Scene* scene)
{
    m_next = scene;
}

void Director::replaceScene(Scene* scene)
{
    // A second request before the switch replaces the first, whose scene is then never entered.
    m_next = scene;
}

void Director::runOnMain(std::function<void()> function)
{
    // The lock lets other threads queue work; it runs at the start of the next step, or in a
    // reset.
    const std::lock_guard lock(m_queueMutex);
    m_queue.push_back(std::move(function));
}

void Director::runQueued()
{
    std::vector<std::function<void()>> queue;
    {
        const std::lock_guard lock(m_queueMutex);
        // Swapping the queue out lets the functions run unlocked, so one that calls runOnMain
        // doesn't deadlock; what it adds waits for the next run.
        queue.swap(m_queue);
    }
    for (auto& function : queue)
        if (function)
            function();
}

void Director::step(float dt)
{
    m_delta = std::max(0.f, dt);
    runQueued();
    // Pictures loaded in the background arrive, and go to GL a part a frame, before anything is drawn.
    TextureCache::instance().update();
    // Actions before the nodes' own updates, so that an update sees where this frame's actions put things.
    m_actions->update(m_delta);
    m_scheduler->update(m_delta);

    if (m_next) {
        // Taken out before the callbacks, so a replaceScene made from onEnter or onExit is kept
        // for the next step.
        const Ptr<Scene> next = std::move(m_next);
        if (const Ptr<Scene> old = m_running; old && old != next) {
            old->onExitTransitionDidStart();
            old->onExit();
            old->cleanup();
        }
        if (m_running != next) {
            m_running = next;
            m_running->onEnter();
            m_running->onEnterTransitionDidFinish();
        }
    }

    if (m_renderer && m_animating && m_running) {
        m_renderer->beginFrame();
        m_running->visit(*m_renderer, Transform::identity());
        if (m_overlay && m_displayStats)
            m_overlay->visit(*m_renderer, Transform::identity());
        m_renderer->endFrame();
        ++m_drawnFrames;
    }
    ReleasePool::instance().drain();
    ++m_frames;
}

void Director::setOverlay(Node* overlay)
{
    m_overlay = overlay;
}

void Director::setFrameSize(Size pixels)
{
    // updateGeometry divides by these sizes and the scale made from them, so zero or negative ones
    // leave the old geometry standing.
    if (pixels.width <= 0 || pixels.height <= 0)
        return;
    m_frameSize = pixels;
    updateGeometry();
}

void Director::setDesignResolutionSize(Size design, ResolutionPolicy policy)
{
    if (design.width <= 0 || design.height <= 0)
        return;
    m_designSize = design;
    m_policy = policy;
    updateGeometry();
}

// For a 960x640 design in a 1920x1080 frame, the scales are 2 and 1.6875. FixedWidth takes 2 and
// makes the window 960x540. NoBorder takes 2, giving offset y -100, visible size 960x540 and
// origin y 50. ShowAll takes 1.6875, leaving bars 150 pixels wide at the sides.
void Director::updateGeometry()
{
    const float scaleX = m_frameSize.width / m_designSize.width;
    const float scaleY = m_frameSize.height / m_designSize.height;
    float scale = 1;
    switch (m_policy) {
    case ResolutionPolicy::FixedWidth:
        scale = scaleX;
        m_winSize = {m_designSize.width, m_frameSize.height / scale};
        break;
    case ResolutionPolicy::NoBorder:
        scale = std::max(scaleX, scaleY);
        m_winSize = m_designSize;
        break;
    case ResolutionPolicy::ShowAll:
        scale = std::min(scaleX, scaleY);
        m_winSize = m_designSize;
        break;
    }
    m_scaleX = m_scaleY = scale;
    m_viewportOffset = (m_frameSize.toVec2() - m_winSize.toVec2() * scale) / 2;
    if (m_policy == ResolutionPolicy::NoBorder) {
        m_visibleSize = m_frameSize * (1 / scale);
        m_visibleOrigin = (m_winSize.toVec2() - m_visibleSize.toVec2()) / 2;
    } else {
        m_visibleSize = m_winSize;
        m_visibleOrigin = {};
    }
}

Vec2 Director::convertToDesign(Vec2 pixel) const
{
    // Pixel y runs down from the top and design y up from the bottom, hence the flip.
    return {(pixel.x - m_viewportOffset.x) / m_scaleX, (m_frameSize.height - pixel.y - m_viewportOffset.y) / m_scaleY};
}

Vec2 Director::convertToPixels(Vec2 design) const
{
    return {design.x * m_scaleX + m_viewportOffset.x, m_frameSize.height - (design.y * m_scaleY + m_viewportOffset.y)};
}

Transform Director::designToPixels() const
{
    // Unlike convertToPixels, this keeps y pointing up.
    return {m_scaleX, 0, 0, m_scaleY, m_viewportOffset.x, m_viewportOffset.y};
}

void Director::reset()
{
    m_next.reset();
    if (const Ptr<Scene> old = std::move(m_running)) {
        old->onExit();
        old->cleanup();
    }
    m_events->cancelAllTouches();
    // Functions already queued still run, after the scene has left but with the old managers in
    // place.
    runQueued();
    ReleasePool::instance().drain();
    // Fresh managers; the old ones go after the new are in place, since what they free may unregister itself.
    {
        auto scheduler = std::exchange(m_scheduler, std::make_unique<Scheduler>());
        auto actions = std::exchange(m_actions, std::make_unique<ActionManager>());
        auto events = std::exchange(m_events, std::make_unique<EventDispatcher>());
        events->removeAllEventListeners();
    }
    {
        const std::lock_guard lock(m_queueMutex);
        // Drops what the queued functions or the teardown queued in turn.
        m_queue.clear();
    }
    ReleasePool::instance().drain();
    m_ending = false;
    m_animating = true;
    m_frames = 0;
    ++m_resets;
}

} // namespace engine
