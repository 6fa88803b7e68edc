/*
 * Draws its children through a mask that a separate stencil node draws. As the stencil is not a
 * child, this class passes onEnter, onExit and cleanup on to it, testing isRunning so that it is
 * neither entered nor left twice.
 */
#include "engine/render/StencilClipNode.h"

#include "engine/render/Renderer.h"

namespace engine {

StencilClipNode* StencilClipNode::create(Node* stencil)
{
    return createAutoreleased<StencilClipNode>(stencil);
}

bool StencilClipNode::init(Node* stencil)
{
    if (!Node::init())
        return false;
    m_stencil = stencil;
    return true;
}

void StencilClipNode::setStencil(Node* stencil)
{
    if (stencil == m_stencil.get())
        return;
    // The old stencil leaves the scene before the assignment, which may drop the last reference to
    // it.
    if (m_stencil && m_stencil->isRunning())
        m_stencil->onExit();
    m_stencil = stencil;
    if (m_stencil && isRunning() && !m_stencil->isRunning())
        m_stencil->onEnter();
}

void StencilClipNode::onEnter()
{
    Node::onEnter();
    if (m_stencil && !m_stencil->isRunning())
        m_stencil->onEnter();
}

void StencilClipNode::onExit()
{
    if (m_stencil && m_stencil->isRunning())
        m_stencil->onExit();
    Node::onExit();
}

void StencilClipNode::cleanup()
{
    if (m_stencil)
        m_stencil->cleanup();
    Node::cleanup();
}

void StencilClipNode::visit(Renderer& renderer, const Transform& parentTransform)
{
    if (!isVisible())
        return;
    const Transform transform = parentTransform * nodeToParentTransform();
    // Without a stencil there is nothing to clip to, and the children draw as they are.
    if (!m_stencil) {
        visitChildren(renderer, transform);
        return;
    }
    // The order matters: the stencil draws between begin and end, the children after the mask is
    // complete, and the pop keeps the clip from reaching nodes drawn later. Both early returns
    // come before the begin, so the calls stay paired.
    renderer.beginClipMask(m_alphaThreshold);
    m_stencil->visit(renderer, transform);
    renderer.endClipMask(m_inverted);
    visitChildren(renderer, transform);
    renderer.popClipMask();
}

} // namespace engine
