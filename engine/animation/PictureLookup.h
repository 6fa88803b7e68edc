#pragma once

#include "engine/render/SpriteFrame.h"

#include <string>

namespace engine {

/// The picture a content file names: a frame of a loaded sheet, or else an image file looked for in `folder` (the
/// folder of the naming file, with its trailing "/") and then through the search paths. Null, with a reported miss,
/// when it is neither.
SpriteFrame* findPicture(const std::string& name, const std::string& folder);

/// A file named inside another: beside it first, then through the search paths.
std::string besideOrSearched(const std::string& name, const std::string& folder);

} // namespace engine
