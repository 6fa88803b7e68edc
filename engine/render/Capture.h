#pragma once

#include "engine/render/Image.h"

namespace engine {

class Node;

/// Pictures of what the scene draws, through the director's GL renderer. Without one they are empty.
namespace capture {

/// The node and its children as they would be drawn, cut to the node's world bounding box, at the window's scale.
Image node(Node& node);
/// The running scene as the window shows it, at the window's size in pixels.
Image screen();

} // namespace capture

} // namespace engine
