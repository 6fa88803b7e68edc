#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Clips its children to a rectangle: its own content box, or the one given, in its own coordinates.
class ScissorNode : public Node
{
public:
    static ScissorNode* create();

    void setClippingEnabled(bool enabled) { m_enabled = enabled; }
    bool isClippingEnabled() const { return m_enabled; }
    /// In this node's coordinates; until set, the content box.
    void setClippingRect(Rect rect);
    Rect getClippingRect() const;
    /// The clipping rectangle in world coordinates, as it is applied.
    Rect getWorldClippingRect() const;

    void visit(Renderer& renderer, const Transform& parentTransform) override;

private:
    bool m_enabled = true;
    bool m_hasRect = false;
    Rect m_rect;
};

} // namespace engine
