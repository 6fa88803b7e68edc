#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

/// A modal colour layer: it swallows every touch that lands on it, except inside the round touch areas its owner
/// declares, and can report an event to a callback.
class GamePopupLayer : public engine::LayerColor
{
public:
    using Callback = std::function<void(engine::Node* sender, GamePopupLayer* popup)>;

    static GamePopupLayer* create();
    static GamePopupLayer* createWithColor(engine::Color4B colour);
    /// With `node` centred on it.
    static GamePopupLayer* createWaiting(engine::Node* node);
    static GamePopupLayer* createWaitingWithColor(engine::Node* node, engine::Color4B colour);
    /// With `node` added where it stands.
    static GamePopupLayer* createInfo(engine::Node* node);
    static GamePopupLayer* createInfoWithColor(engine::Node* node, engine::Color4B colour);

    bool init() override;
    virtual bool initWithColor(engine::Color4B colour);
    /// Moves the children with the new size, in proportion.
    virtual void changeSize(float width, float height);

    virtual bool doTouchDown(engine::Touch* touch, engine::Event* event);
    virtual void doTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void doTouchUp(engine::Touch* touch, engine::Event* event);
    virtual void doTouchCancelled(engine::Touch* touch, engine::Event* event);

    void addTouchArea(engine::Vec2 centre, float radius);
    /// The callback does not keep its target alive: it is skipped once the target has gone.
    template <typename T>
    void setCallbackFunc(T* target, void (T::*func)(engine::Node*, GamePopupLayer*))
    {
        const engine::WeakPtr<T> weak = target;
        setCallback([weak, func](engine::Node* sender, GamePopupLayer* popup) {
            if (const auto held = weak.lock())
                (held.get()->*func)(sender, popup);
        });
    }
    void setCallback(Callback callback) { m_pCallbackFunc = std::move(callback); }
    void doCallBack(engine::Object* sender);
    void regTouchEvent();

    /// The touch priority handed to the last popup made.
    static inline int m_nPriority = -128;

protected:
    std::vector<float> m_vTouchArea;
    Callback m_pCallbackFunc;
    engine::Ptr<engine::EventListenerTouchOneByOne> m_pListener;
};
