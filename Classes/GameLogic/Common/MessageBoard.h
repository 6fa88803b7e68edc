#pragma once

#include <initializer_list>

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

/// The notice board ("MessageBoard" in a layout) that a dialog's light, outlined lettering stands on, so that it reads
/// on the paper as it does on a button.
namespace MessageBoard {

/// Sizes and places the board behind the text as it is drawn now (a sibling of the text, beneath it), at most
/// `widest` across when that is above 0; hides the board while the text is empty. Either may be null.
void fit(engine::ui::Widget* board, const engine::Node* text, float widest = 0);

/// A board made for lettering that a screen sets on its paper itself: the notice board, nine-sliced, for `fitAround`.
engine::ui::Widget* create();

/// Sizes and places the board behind several lines set one under another (siblings of the board), as they are drawn
/// now; hides it when none of them shows a letter.
void fitAround(engine::ui::Widget* board, std::initializer_list<const engine::Node*> lines);

} // namespace MessageBoard
