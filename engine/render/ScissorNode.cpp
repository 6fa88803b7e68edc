/*
 * Limits what a node's children draw to a rectangle: the scissor is pushed on the renderer before
 * the children are visited and popped after them.
 */
#include "engine/render/ScissorNode.h"

#include "engine/render/Renderer.h"

namespace engine {

ScissorNode* ScissorNode::create()
{
    return createAutoreleased<ScissorNode>();
}

void ScissorNode::setClippingRect(Rect rect)
{
    m_rect = rect;
    m_hasRect = true;
}

Rect ScissorNode::getClippingRect() const
{
    // Worked out at each call, so the default follows later changes of the content size; a
    // rectangle once given stays in force.
    return m_hasRect ? m_rect : Rect{{0, 0}, getContentSize()};
}

Rect ScissorNode::getWorldClippingRect() const
{
    return nodeToWorldTransform().applyToRect(getClippingRect());
}

void ScissorNode::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;
    const Transform transform = parentTransform * nodeToParentTransform();
    if (!m_enabled) {
        visitChildren(renderer, transform);
        return;
    }
    renderer.pushScissor(transform.applyToRect(getClippingRect()));
    visitChildren(renderer, transform);
    renderer.popScissor();
}

} // namespace engine
