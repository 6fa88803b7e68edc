#pragma once

#include "engine/actions/Action.h"

/// Keeps a widget from being touched for a while: its touches go off at the start and on again at the end. A menu
/// item is enabled at the end, though nothing disables it at the start.
class GameAction_WidgetDelayTouch : public engine::ActionInterval
{
public:
    static GameAction_WidgetDelayTouch* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }

    GameAction_WidgetDelayTouch* clone() const override;
    GameAction_WidgetDelayTouch* reverse() const override { return clone(); }
    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
};
