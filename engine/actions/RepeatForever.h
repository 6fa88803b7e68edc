#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Runs an action again and again until stopped. Time left over at the end of one round goes into the next; an
/// action of no length runs once a frame.
class RepeatForever : public Action
{
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;

    ActionInterval* getInnerAction() const { return m_action.get(); }

private:
    Ptr<ActionInterval> m_action;
    unsigned m_run = 0;
};

} // namespace engine
