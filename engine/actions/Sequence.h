#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

#include <vector>

namespace engine {

/// Runs actions one after another. Each starts when the one before ends, so that actions which read their start
/// (a move to a place) begin from where the one before left the node.
///
/// A long frame plays through every action whose time it covers: each instant action within it is called, in order,
/// and each action covered whole is shown at its end. Stopping the sequence ends the action running in it and drops
/// those not yet reached, calls included.
class Sequence : public ActionInterval
{
public:
    /// Nulls in the list are left out.
    static Sequence* create(std::vector<Ptr<FiniteTimeAction>> actions);
    template <typename... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions*... rest)
    {
        return create(std::vector<Ptr<FiniteTimeAction>>{first, rest...});
    }
    bool init(std::vector<Ptr<FiniteTimeAction>> actions);

    Sequence* clone() const override;
    /// The reverses in reverse order; null when one of them has none.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    const std::vector<Ptr<FiniteTimeAction>>& getActions() const { return m_actions; }

private:
    std::vector<Ptr<FiniteTimeAction>> m_actions;
    std::vector<float> m_ends; // when each action ends, from the start of the sequence
    std::size_t m_current = 0;
    bool m_currentStarted = false;
    unsigned m_run = 0; // changes whenever the sequence starts or stops, so that a step notices being stopped
};

} // namespace engine
