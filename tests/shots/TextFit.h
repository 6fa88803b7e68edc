#pragma once

#include "engine/core/Geometry.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace shots {

/// Every text shown under `root` that does not stay in its box, and every widget that leaves its parent, one line
/// each, naming where it is and what is wrong:
/// - a text with a box of its own (a `text` widget with a size) whose lines need more room than the box has;
/// - a text that stands inside its holder (the nearest widget or node around it with a size: a button for its title,
///   a panel, a row) and runs past that holder's edge, or past the drawn box around a holder that only groups;
/// - a text that stands on the screen and runs past its edge;
/// - a word longer than its line, broken between its letters;
/// - two texts of one screen or dialog whose lines run into each other, or a text that runs into the stroke drawn
///   across another (a price struck through);
/// - a widget that stands inside its parent (a picture, a panel, a button) and runs past its edge, or stands on a
///   framed panel's paper and runs onto the frame; a badge standing out of its button by a good part of itself is
///   set there.
/// A text is measured by its ink, a turned one by the corners of its turned box. Counts, times and prices are drawn
/// over their pictures on purpose and are held only to the screen and kept from other texts. A text or widget placed
/// across its holder's edge on purpose (a caption under a picture, a close button on a corner) has its middle outside
/// it and is not held to it. Hidden and fully transparent ones are skipped, and so is what a dialog's picture, drawn
/// over it, hides.
std::vector<std::string> misfits(engine::Node* root, const engine::Rect& screen);

} // namespace shots
