#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Easing.h"
#include "engine/core/Ptr.h"

namespace engine {

/// Runs an action along an easing curve: same length, same end, another pace.
class Ease : public ActionInterval
{
public:
    /// `parameter` is the rate of the rate curves and the period of the elastic ones; 0 takes the usual value.
    static Ease* create(ActionInterval* action, Easing easing, float parameter = 0);
    bool init(ActionInterval* action, Easing easing, float parameter);

    Ease* clone() const override;
    /// The inner action's reverse along the mirrored curve (in for out).
    Ease* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Easing getEasing() const { return m_easing; }
    ActionInterval* getInnerAction() const { return m_action.get(); }

private:
    Ptr<ActionInterval> m_action;
    Easing m_easing = Easing::Linear;
    float m_parameter = 0;
};

} // namespace engine
