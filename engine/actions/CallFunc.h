#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Ptr.h"

#include <functional>

namespace engine {

/// Calls a function at once: with no arguments, or with the node the action runs on. An empty function is taken and
/// does nothing, so that callers may pass "no callback" along.
///
/// The function may remove the node, stop this action or its sequence, or run new actions; the node and the action
/// stay alive until it returns.
class CallFunc : public ActionInstant
{
public:
    using Function = std::function<void()>;
    using NodeFunction = std::function<void(Node*)>;

    static CallFunc* create(Function function);
    static CallFunc* createWithNode(NodeFunction function);
    bool init(Function function, NodeFunction nodeFunction);

    CallFunc* clone() const override;
    /// Calling back is its own undoing: the reverse of a sequence still makes its calls.
    CallFunc* reverse() const override { return clone(); }
    void update(float t) override;

private:
    Function m_function;
    NodeFunction m_nodeFunction;
};

} // namespace engine
