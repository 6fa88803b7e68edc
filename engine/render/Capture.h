#pragma once

#include "engine/render/Image.h"

#include <functional>
#include <string>

namespace engine {

class Node;

/// Pictures of what the scene draws, through the director's GL renderer. Without one they are empty.
namespace capture {

/// The node and its children as they would be drawn, cut to the node's world bounding box, at the window's scale.
Image node(Node& node);
/// The running scene as the window shows it, at the window's size in pixels.
Image screen();

using SavedCallback = std::function<void(bool saved, const std::string& path)>;
/// Saves the screen as a PNG file; a relative name goes in the writable folder. `done` runs once, on the main thread
/// at the next frame, with whether it worked and the file's full path.
void screenToFile(const std::string& file, SavedCallback done);

} // namespace capture

} // namespace engine
