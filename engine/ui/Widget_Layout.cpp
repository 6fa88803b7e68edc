/*
 * Works out a widget's size and position from fractions, points and margins of its parent's box. A
 * rule applies at once if there is a parent, and a change of size lays out the child widgets in
 * turn, so a resize runs down the tree. While m_placing is set, sizes and positions come from the
 * layout itself; otherwise the setters take them as set by hand and drop the rules they replace.
 */
#include "engine/ui/Widget.h"

#include <cmath>

namespace engine::ui {

void Widget::setLayoutPosition(Extent x, Extent y)
{
    m_layoutX = x;
    m_layoutY = y;
    if (getParent())
        applyLayout(getParent()->getContentSize());
}

void Widget::setLayoutSize(Extent width, Extent height)
{
    m_layoutWidth = width;
    m_layoutHeight = height;
    m_ownSize = true;
    if (getParent())
        applyLayout(getParent()->getContentSize());
}

void Widget::setMargin(const Margin& margin)
{
    m_margin = margin;
    if (getParent())
        applyLayout(getParent()->getContentSize());
}

void Widget::applyLayout(Size parent)
{
    // Starting from the present values lets an axis without rules keep what it has.
    Size size = getContentSize();
    if (m_layoutWidth)
        size.width = m_layoutWidth->resolve(parent.width);
    if (m_layoutHeight)
        size.height = m_layoutHeight->resolve(parent.height);
    // Two opposite margins override a width rule: in a parent 300 wide, left 20 and right 30 give
    // 250.
    if (m_margin.left && m_margin.right)
        size.width = parent.width - *m_margin.left - *m_margin.right;
    if (m_margin.top && m_margin.bottom)
        size.height = parent.height - *m_margin.top - *m_margin.bottom;

    Vec2 place = getPosition();
    if (m_layoutX)
        place.x = m_layoutX->resolve(parent.width);
    if (m_layoutY)
        place.y = m_layoutY->resolve(parent.height);
    // A margin holds an edge; the anchor decides where the position lies from that edge. Scale widens the box.
    const Vec2 anchor = getAnchorPoint();
    const float width = size.width * std::abs(getScaleX()), height = size.height * std::abs(getScaleY());
    // Left wins over right, and bottom over top. With left 20, anchor 0.5, width 100 and scale 2
    // the position is 20 + 0.5 * 200 = 120; with only right 30, scale 1 and a parent 300 wide it
    // is 300 - 30 - 50 = 220.
    if (m_margin.left)
        place.x = *m_margin.left + anchor.x * width;
    else if (m_margin.right)
        place.x = parent.width - *m_margin.right - (1 - anchor.x) * width;
    if (m_margin.bottom)
        place.y = *m_margin.bottom + anchor.y * height;
    else if (m_margin.top)
        place.y = parent.height - *m_margin.top - (1 - anchor.y) * height;

    m_placing = true;
    if (size != getContentSize())
        setContentSize(size);
    Node::setPosition(place);
    m_placing = false;
}

bool Widget::hasLayoutRules() const
{
    return m_layoutX || m_layoutY || m_layoutWidth || m_layoutHeight || !m_margin.empty();
}

void Widget::addChild(Node* child, int z, int tag)
{
    Node::addChild(child, z, tag);
}

void Widget::placeInParent(Size parentSize)
{
    if (hasLayoutRules())
        applyLayout(parentSize);
}

void Widget::layoutChildren()
{
    // Laying out a child can run code that changes the child list, hence the copy; the parent
    // check skips children removed meanwhile.
    for (const auto& child : std::vector<Ptr<Node>>(getChildren()))
        if (auto* widget = dynamic_cast<Widget*>(child.get()); widget && widget->getParent() == this)
            widget->applyLayout(getContentSize());
}

void Widget::setContentSize(Size size)
{
    // A size set by hand ends the width and height rules but leaves the margins, so a pair of
    // opposite margins sets that extent again at the next layout.
    if (!m_placing) {
        m_ownSize = true;
        m_layoutWidth.reset();
        m_layoutHeight.reset();
    }
    const bool changed = size != getContentSize();
    Node::setContentSize(size);
    if (changed) {
        onSizeChanged();
        layoutChildren();
    }
}

void Widget::setPosition(Vec2 position)
{
    // A position set by hand, or by an action, replaces what percentages and margins gave.
    if (!m_placing) {
        // Margins go as a whole, including a pair that was stretching the widget.
        m_layoutX.reset();
        m_layoutY.reset();
        m_margin = {};
    }
    Node::setPosition(position);
}

void Widget::adoptNaturalSize(Size size)
{
    // A size once set by hand or by a layout is kept when the picture or text changes.
    if (m_ownSize)
        return;
    m_placing = true;
    setContentSize(size);
    m_placing = false;
}

} // namespace engine::ui
