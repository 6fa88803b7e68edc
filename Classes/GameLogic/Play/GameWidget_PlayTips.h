#pragma once

#include "engine/scene/Layer.h"

#include <functional>
#include <string>

namespace engine {
class Event;
struct Touch;
} // namespace engine

/// A short text over the whole play screen: a bar drops in, stays, may be tapped away after a while, leaves by
/// itself a little later, and then runs its end callback and goes. While it shows, nothing beneath can be touched.
class GameWidget_PlayTips : public engine::LayerColor
{
public:
    /// How far the tip has got.
    enum State
    {
        kWaiting = 0,
        kEntering,
        kShowing,
        kDismissable,
        kLeaveRequested,
        kLeaving,
        kFinished,
    };

    static GameWidget_PlayTips* create();
    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void setContentSize(engine::Size size) override;

    /// A touch may dismiss the tip after `showTime`; it leaves by itself after `hideTime`, both from its entry.
    void setTimeInfo(float showTime, float hideTime);
    void setTips(const std::string& text);
    void setFunc(std::function<void()> callback) { m_fnEnd = std::move(callback); }
    /// The owner's own pointer to the tip, cleared when the tip ends.
    void setRefObj(GameWidget_PlayTips** slot) { m_ppOwnerSlot = slot; }
    void exec();

    int getState() const { return m_nState; }

private:
    void regTouchEvent();
    bool doTouchDown(engine::Touch* touch, engine::Event* event);

    float m_fElapsed = 0;
    float m_fShowTime = 0;
    float m_fHideTime = 0;
    int m_nState = kWaiting;
    std::function<void()> m_fnEnd;
    engine::Node* m_pPanel = nullptr;
    GameWidget_PlayTips** m_ppOwnerSlot = nullptr;
};
