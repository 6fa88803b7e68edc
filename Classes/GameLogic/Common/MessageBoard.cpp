#include "GameLogic/Common/MessageBoard.h"

#include "engine/scene/Node.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <optional>

namespace MessageBoard {
namespace {

/// Board left around the lettering: the width of a capital beside each line, half a line above and below.
constexpr float kSideMargin = 34;
constexpr float kTopMargin = 24;
/// The board is pressed into the paper: the rim along its top is in shadow, and the lettering keeps off it.
constexpr float kRim = 8;
constexpr const char* kPicture = "notice_board.png";
constexpr engine::Insets kSlice{40, 40, 40, 40};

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

engine::ui::Widget* create()
{
    engine::ui::ImageView* board = engine::ui::ImageView::create(kPicture);
    board->setCapInsets(kSlice);
    board->setName("MessageBoard");
    return board;
}

void fitAround(engine::ui::Widget* board, std::initializer_list<const engine::Node*> lines)
{
    if (!board)
        return;
    std::optional<engine::Rect> around;
    for (const engine::Node* line : lines) {
        if (!line || line->getContentSize().width <= 0 || line->getContentSize().height <= 0)
            continue;
        const engine::Rect box = line->getBoundingBox();
        around = around ? around->unite(box) : box;
    }
    board->setVisible(around.has_value());
    if (!around)
        return;
    board->setAnchorPoint({0.5f, 0.5f});
    board->setContentSize({around->size.width + 2 * kSideMargin, around->size.height + 2 * kTopMargin + kRim});
    board->setPosition(around->midX(), around->midY() + kRim / 2);
}

} // namespace MessageBoard
