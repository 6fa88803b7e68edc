#pragma once

#include "engine/core/Object.h"
#include "engine/input/Touch.h"

#include <functional>

namespace engine {

class Node;

/// What a listener is told besides the touch or key: the node it is bound to, and a way to stop the event here.
class Event
{
public:
    Node* getCurrentTarget() const { return m_target; }
    void stopPropagation() { m_stopped = true; }
    bool isStopped() const { return m_stopped; }

private:
    friend class EventDispatcher;
    Node* m_target = nullptr;
    bool m_stopped = false;
};

class EventListener : public Object
{
public:
    enum class Kind
    {
        Touch,
        Keyboard
    };

    virtual Kind kind() const = 0;
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }

private:
    friend class EventDispatcher;
    bool m_enabled = true;
    bool m_registered = false;
    bool m_paused = false;
    Node* m_node = nullptr; // for scene-graph order; null for a fixed priority
    int m_fixedPriority = 0;
};

/// Hears each touch on its own. Returning true from `onTouchBegan` claims the touch: only claimers hear the rest of
/// it, and a swallowing claimer keeps it from the listeners below.
class EventListenerTouchOneByOne : public EventListener
{
public:
    static EventListenerTouchOneByOne* create();
    Kind kind() const override { return Kind::Touch; }

    void setSwallowTouches(bool swallow) { m_swallow = swallow; }
    bool isSwallowTouches() const { return m_swallow; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    bool m_swallow = false;
};

class EventListenerKeyboard : public EventListener
{
public:
    static EventListenerKeyboard* create();
    Kind kind() const override { return Kind::Keyboard; }

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;
};

} // namespace engine
