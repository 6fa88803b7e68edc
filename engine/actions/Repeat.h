#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Runs an action a number of times, one after another. A long frame plays every repetition it covers.
class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return m_action.get(); }

private:
    Ptr<FiniteTimeAction> m_action;
    unsigned m_times = 1;
    unsigned m_done = 0;
    unsigned m_run = 0;
};

} // namespace engine
