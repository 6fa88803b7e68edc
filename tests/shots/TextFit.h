#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace shots {

/// Every text shown under `root` that does not stay in its box, one line each, naming where it is and what is wrong:
/// - a text with a box of its own (a `text` widget with a size) whose lines need more room than the box has;
/// - a text that stands inside its holder (the nearest widget or node around it with a size: a button for its title,
///   a panel, a row) and runs past that holder's edge;
/// - a text that stands on the screen and runs past its edge;
/// - a word longer than its line, broken between its letters.
/// A text placed outside its holder on purpose (a caption under a picture) has its middle outside it and is not held
/// to it. Hidden and fully transparent texts are skipped.
std::vector<std::string> textsOutOfTheirBoxes(engine::Node* root, const engine::Rect& screen);

} // namespace shots
