#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace engine {

/// Runs actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval
{
public:
    /// Nulls in the list are left out.
    static Spawn* create(std::vector<Ptr<FiniteTimeAction>> actions);
    template <typename... Actions>
    static Spawn* create(FiniteTimeAction* first, Actions*... rest)
    {
        return create(std::vector<Ptr<FiniteTimeAction>>{first, rest...});
    }
    bool init(std::vector<Ptr<FiniteTimeAction>> actions);

    Spawn* clone() const override;
    /// Each action's reverse; null when one of them has none.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ptr<FiniteTimeAction>> m_actions;
    std::vector<bool> m_running;
    unsigned m_run = 0;
};

} // namespace engine
