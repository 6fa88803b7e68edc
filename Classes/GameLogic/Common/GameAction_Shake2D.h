#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

/// Jitters the target about where it stood: the first jump is a whole strength away, and every frame after it
/// jumps to the other side by a random share, between 0.618 and 1, of the last offset. It ends where it began.
class GameAction_Shake2D : public engine::ActionInterval
{
public:
    static GameAction_Shake2D* create(float duration, float strength);
    static GameAction_Shake2D* createWithStrength(float duration, float strengthX, float strengthY);
    bool initWithDuration(float duration, float strengthX, float strengthY);

    GameAction_Shake2D* clone() const override;
    GameAction_Shake2D* reverse() const override;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    float m_fStartX = 0;
    float m_fStartY = 0;
    float m_fStrengthX = 0;
    float m_fStrengthY = 0;
};
