#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Runs an action faster or slower; the speed may change while it runs.
class Speed : public Action
{
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return m_action->isDone(); }
    void step(float dt) override;

    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    ActionInterval* getInnerAction() const { return m_action.get(); }

private:
    Ptr<ActionInterval> m_action;
    float m_speed = 1;
};

} // namespace engine
