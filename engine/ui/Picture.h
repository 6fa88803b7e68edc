#pragma once

#include "engine/render/NineSliceSprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <optional>
#include <string>

namespace engine::ui {

/// A picture that widgets name: a frame of a loaded sheet, else an image file, looked for in `folder` (the folder
/// of the layout that names it) first and then through the search paths. Null, with the miss reported, when it is
/// neither.
SpriteFrame* findPicture(const std::string& name, const std::string& folder = {});

/// A node that draws `frame` at whatever content size it is given, about its centre: nine-sliced when `slice` is
/// set, else scaled.
Node* makePictureNode(SpriteFrame* frame, const std::optional<Insets>& slice);

/// The size a picture has before it is stretched.
Size pictureSize(SpriteFrame* frame);

/// Fits a picture node to a box of `size` whose lower left corner is at the origin.
void fitPicture(Node* picture, Size size, float scale = 1);

} // namespace engine::ui
