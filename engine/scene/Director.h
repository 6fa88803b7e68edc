#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class ActionManager;
class EventDispatcher;
class Node;
class Renderer;
class Scene;
class Scheduler;

/// How the design resolution meets the window.
enum class ResolutionPolicy
{
    /// The design width fills the window; the height follows the window's shape.
    FixedWidth,
    /// The design fills the window at one scale, cut at two edges.
    NoBorder,
    /// The design fits inside the window at one scale, with bars at two edges.
    ShowAll,
};

/// The frame loop: runs the scene, steps actions and timers, and draws when it has a renderer.
///
/// The application calls `step` once a frame with the time since the last; tests call it with whatever time they
/// like. Everything runs on one main thread; `runOnMain` is how other threads get there.
class Director
{
public:
    static Director& instance();

    /// The first scene, or the next: it takes over at the start of the next frame.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return m_running.get(); }

    Scheduler& getScheduler() { return *m_scheduler; }
    ActionManager& getActionManager() { return *m_actions; }
    EventDispatcher& getEventDispatcher() { return *m_events; }

    /// One frame of `dt` seconds.
    void step(float dt);
    /// Calls `function` on the main thread at the start of the next frame, in the order of asking. Any thread.
    void runOnMain(std::function<void()> function);

    void setRenderer(Renderer* renderer) { m_renderer = renderer; }
    Renderer* getRenderer() const { return m_renderer; }
    /// Frames go on, but nothing is drawn, while in the background.
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }

    void setAnimationInterval(float seconds) { m_interval = seconds; }
    float getAnimationInterval() const { return m_interval; }
    void setDisplayStats(bool display) { m_displayStats = display; }
    /// Drawn over every scene while stats are displayed, in design coordinates. Held, counted.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return m_overlay.get(); }
    bool isDisplayStats() const { return m_displayStats; }
    std::uint64_t getTotalFrames() const { return m_frames; }
    /// The frames that drew the scene, of them.
    std::uint64_t getDrawnFrames() const { return m_drawnFrames; }
    /// How often the director has started afresh. Background work asked for before a reset compares it, so that its
    /// completion does not call back into what the reset let go.
    std::uint64_t getResetCount() const { return m_resets; }
    float getDeltaTime() const { return m_delta; }

    /// The window's drawable size in pixels.
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(Size design, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return m_designSize; }
    ResolutionPolicy getResolutionPolicy() const { return m_policy; }
    /// The design size the policy leaves: with a fixed width, as tall as the window allows.
    Size getWinSize() const { return m_winSize; }
    /// What of the design is on screen, and where it starts.
    Size getVisibleSize() const { return m_visibleSize; }
    Vec2 getVisibleOrigin() const { return m_visibleOrigin; }
    /// Design units to pixels.
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    /// Window pixels, y down, to design coordinates, y up; and back.
    Vec2 convertToDesign(Vec2 pixel) const;
    Vec2 convertToPixels(Vec2 design) const;
    /// The transform from design coordinates to pixels, y up, as the renderer takes it.
    Transform designToPixels() const;

    /// Asks the application to end after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    /// Drops the scene and everything scheduled, as between tests.
    void reset();

private:
    Director();
    void updateGeometry();
    void runQueued();

    std::unique_ptr<Scheduler> m_scheduler;
    std::unique_ptr<ActionManager> m_actions;
    std::unique_ptr<EventDispatcher> m_events;
    Renderer* m_renderer = nullptr;
    Ptr<Scene> m_running;
    Ptr<Scene> m_next;
    Ptr<Node> m_overlay;

    std::mutex m_queueMutex;
    std::vector<std::function<void()>> m_queue;

    bool m_animating = true;
    bool m_displayStats = false;
    bool m_ending = false;
    float m_interval = 1.f / 60;
    float m_delta = 0;
    std::uint64_t m_frames = 0;
    std::uint64_t m_drawnFrames = 0;
    std::uint64_t m_resets = 0;

    Size m_frameSize{540, 960};
    Size m_designSize{540, 960};
    ResolutionPolicy m_policy = ResolutionPolicy::ShowAll;
    Size m_winSize{540, 960};
    Size m_visibleSize{540, 960};
    Vec2 m_visibleOrigin;
    Vec2 m_viewportOffset; // in pixels, for the bars of ShowAll and the cut of NoBorder
    float m_scaleX = 1;
    float m_scaleY = 1;
};

} // namespace engine
