#pragma once

#include "engine/actions/Action.h"

/// Sets the target's drawing order at its point in a sequence.
class GameAction_NodeSwitchZorder : public engine::ActionInstant
{
public:
    static GameAction_NodeSwitchZorder* create(int zOrder);
    bool initWithTag(int zOrder);

    GameAction_NodeSwitchZorder* clone() const override { return create(m_nZOrder); }
    GameAction_NodeSwitchZorder* reverse() const override { return clone(); }
    void update(float t) override;

private:
    int m_nZOrder = 0;
};
