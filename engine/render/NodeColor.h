#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node's displayed colour and opacity as vertices carry them: premultiplied, and with alpha 0 when it adds
/// light.
inline Color4B vertexColor(const Node& node, BlendMode blend)
{
    const Color3B rgb = node.getDisplayedColor();
    const std::uint8_t alpha = node.getDisplayedOpacity();
    const auto premultiply = [alpha](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * alpha / 255); };
    return {premultiply(rgb.r), premultiply(rgb.g), premultiply(rgb.b),
            blend == BlendMode::Additive ? std::uint8_t(0) : alpha};
}

} // namespace engine
