#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Clips its children to the shape that a stencil node draws, or, inverted, to everything outside it.
///
/// The stencil is drawn, in this node's coordinates, into the clip mask only. With an alpha threshold below 1 only
/// the stencil's texels of greater alpha count, so that a picture with transparent parts clips to its visible
/// shape; at 1, every pixel the stencil covers counts.
class StencilClipNode : public Node
{
public:
    static StencilClipNode* create(Node* stencil = nullptr);
    bool init(Node* stencil);
    using Node::init;

    /// The stencil is held, not a child: it runs its actions while this node is in the running scene.
    void setStencil(Node* stencil);
    Node* getStencil() const { return m_stencil.get(); }
    void setInverted(bool inverted) { m_inverted = inverted; }
    bool isInverted() const { return m_inverted; }
    /// 0 to 1.
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float getAlphaThreshold() const { return m_alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    Ptr<Node> m_stencil;
    bool m_inverted = false;
    float m_alphaThreshold = 1;
};

} // namespace engine
