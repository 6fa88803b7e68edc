#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design. Its position places its lower left corner, but it scales and turns about its
/// centre.
///
/// A layer can hear touches itself: with touch handling on, it holds a one-touch listener in its place in the scene,
/// which hands each touch to the virtual handlers below. A touch is claimed when `onTouchBegan` returns true.
class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_touchEnabled; }
    /// Whether a claimed touch is kept from what lies below; it is by default.
    void setSwallowsTouches(bool swallow);
    bool isSwallowsTouches() const { return m_swallowTouches; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;

private:
    void listenToTouches();
    void stopListening();

    bool m_touchEnabled = false;
    bool m_swallowTouches = true;
    Ptr<EventListenerTouchOneByOne> m_touchListener;
};

/// A layer filled with one colour. Its opacity is its own: children are not faded with it.
class LayerColor : public Layer
{
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool initWithColor(Color4B color, float width, float height);

    void draw(Renderer& renderer, const Transform& transform) override;
    void setBlendAdditive(bool additive) { m_additive = additive; }

private:
    bool m_additive = false;
};

} // namespace engine
