#include "engine/actions/CallFunc.h"

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(Function function)
{
    return createAutoreleased<CallFunc>(std::move(function), NodeFunction{});
}

CallFunc* CallFunc::createWithNode(NodeFunction function)
{
    return createAutoreleased<CallFunc>(Function{}, std::move(function));
}

bool CallFunc::init(Function function, NodeFunction nodeFunction)
{
    m_function = std::move(function);
    m_nodeFunction = std::move(nodeFunction);
    return true;
}

CallFunc* CallFunc::clone() const
{
    return createAutoreleased<CallFunc>(m_function, m_nodeFunction);
}

void CallFunc::update(float)
{
    const Ptr<Action> keep = this;
    const Ptr<Node> target = getTarget();
    // Copies, so that the call may end this action, and the last reference to what the function holds, safely.
    if (m_function) {
        const Function function = m_function;
        function();
    } else if (m_nodeFunction) {
        const NodeFunction function = m_nodeFunction;
        function(target.get());
    }
}

} // namespace engine
