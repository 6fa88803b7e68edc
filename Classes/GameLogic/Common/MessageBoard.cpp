#include "GameLogic/Common/MessageBoard.h"

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

#include <algorithm>

namespace MessageBoard {
namespace {

/// Board left around the lettering: the width of a capital beside each line, half a line above and below.
constexpr float kSideMargin = 34;
constexpr float kTopMargin = 24;
/// The board is pressed into the paper: the rim along its top is in shadow, and the lettering keeps off it.
constexpr float kRim = 8;

} // namespace

void fit(engine::ui::Widget* board, const engine::Node* text, float widest)
{
    if (!board)
        return;
    const engine::Size size = text ? text->getContentSize() : engine::Size{};
    board->setVisible(size.width > 0 && size.height > 0);
    if (!board->isVisible())
        return;
    const float width = size.width * text->getScaleX(), height = size.height * text->getScaleY();
    const engine::Vec2 anchor = text->getAnchorPoint(), at = text->getPosition();
    board->setAnchorPoint({0.5f, 0.5f});
    const float across = widest > 0 ? std::min(width + 2 * kSideMargin, widest) : width + 2 * kSideMargin;
    board->setContentSize({across, height + 2 * kTopMargin + kRim});
    board->setPosition(at.x + (0.5f - anchor.x) * width, at.y + (0.5f - anchor.y) * height + kRim / 2);
}

} // namespace MessageBoard
