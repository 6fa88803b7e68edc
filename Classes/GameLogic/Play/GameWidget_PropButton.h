#pragma once

#include "engine/core/Ptr.h"
#include "engine/ui/MenuItem.h"

#include <string>

namespace engine {
class Label;
class ProgressNode;
class Sprite;
} // namespace engine

/// One booster on the play screen: its icon, a badge with the number owned (a plus once none is left), a clock
/// wipe while a free one refills, and a wiggle to hint at it. Every button hears every booster's status and keeps
/// its own.
class GameWidget_PropButton : public engine::ui::MenuItem
{
public:
    /// The booster id of the locked buttons that pad a short row.
    static constexpr int kLockedId = -1;

    static GameWidget_PropButton* create(Callback callback);

    void onEnter() override;
    void onExit() override;
    /// Runs the tap, then keeps the button from a second one for a moment.
    void activate() override;
    void selected() override;
    void unselected() override;

    void setPropID(int id);
    void setBG(const std::string& spriteFrameName);
    void setCounts(int count);
    void setRate(float rate);
    void setRateAni(float rate, float seconds);
    /// Seconds the refill's wipe still has to run; 0 when none runs.
    float getRateTime() const;
    /// "notify_chessboard_prop_status_change": id, count, percent of the refill still to run, seconds left.
    void statusChange(const std::string& payload);
    /// Whether the player owns one; refreshes the button from the player data when not.
    bool canUsingProp();
    void setTipsAni(float seconds);
    void setClickAni(bool on) { m_bClickAni = on; }
    void enableHit(engine::Node*) { setEnabled(true); }

    int getPropID() const { return m_nPropId; }
    int getPropCount() const { return m_nCount; }
    int getRate() const { return m_nRate; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::ProgressNode* getMask() const { return m_pMask; }
    engine::Sprite* getBadge() const { return m_pBadge; }
    engine::Label* getLabel() const { return m_pLabel; }

private:
    void pressTo(float scale);

    int m_nPropId = kLockedId;
    int m_nCount = -1;
    int m_nRate = 100;
    bool m_bClickAni = false;
    engine::Sprite* m_pDisc = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::ProgressNode* m_pMask = nullptr;
    engine::Sprite* m_pBadge = nullptr;
    engine::Label* m_pLabel = nullptr;
};
