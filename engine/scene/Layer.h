#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node as large as the design. Its position places its lower left corner, but it scales and turns about its
/// centre.
class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;
};

/// A layer filled with one colour. Its opacity is its own: children are not faded with it.
class LayerColor : public Layer
{
public:
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override;
    bool initWithColor(Color4B color, float width, float height);

    void draw(Renderer& renderer, const Transform& transform) override;
    void setBlendAdditive(bool additive) { m_additive = additive; }

private:
    bool m_additive = false;
};

} // namespace engine
