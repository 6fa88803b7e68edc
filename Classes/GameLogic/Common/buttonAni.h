#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <string>

/// A picture button that pops in with a spring, may breathe while idle, squeezes while pressed and springs back
/// when let go. After each release it refuses touches for half a second, so that a quick second tap is not a
/// second click.
class buttonAni : public engine::Sprite
{
public:
    /// The second name is not used: the button has one picture.
    static buttonAni* create(const std::string& image, const std::string& unused, bool breathe);
    static buttonAni* createWithFrameName(const std::string& frame, const std::string& unused, bool breathe);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    void initButton(const std::string& unused1, const std::string& unused2, bool breathe);
    void initAnimation();
    void runAnimation();
    /// The click goes to `target`, and is dropped once the target has gone.
    template <typename T>
    void setCallbackFunc(T* target, void (T::*handler)(engine::Node*))
    {
        const engine::WeakPtr<T> weak = target;
        m_pfnCallback = [weak, handler](engine::Node* sender) {
            if (const auto held = weak.lock())
                (held.get()->*handler)(sender);
        };
    }
    void setCallback(std::function<void(engine::Node*)> callback) { m_pfnCallback = std::move(callback); }
    void buttonPressed(engine::Object* sender);
    void setButtonScale(float scale);
    void setDownAni(bool on) { m_bDownAni = on; }
    void setTouchEnable(bool on) { m_bTouchEnable = on; }
    void touchAgain(float);

    bool isPressed() const { return m_bPressed; }
    bool isWaitingToTouchAgain() const { return m_bWaitTouchAgain; }
    float getBaseScale() const { return m_fBaseScale; }

    /// How long touches are refused after a release.
    static constexpr float kTouchAgainDelay = 0.5f;

protected:
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

private:
    bool contains(const engine::Touch& touch) const;
    void springBack();
    void onTouchCancelled();

    std::function<void(engine::Node*)> m_pfnCallback;
    engine::Ptr<engine::EventListenerTouchOneByOne> m_pListener;
    bool m_bAutoAni = false;
    bool m_bPressed = false;
    bool m_bWaitTouchAgain = false;
    bool m_bDownAni = true;
    bool m_bTouchEnable = true;
    float m_fBaseScale = 0;
};
