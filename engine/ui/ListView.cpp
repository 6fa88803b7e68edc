/*
 * Lines items up by keeping them in an ordered vector beside the children of the scroll view's
 * inner container, and working out their positions from that order. Changes to the items, the gap,
 * the gravity, the direction or the view's size lead to `refreshView`, which measures the items,
 * sizes the container and then places them. An item belongs to the list only as long as the inner
 * container is its parent.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

ListView* ListView::create()
{
    return createAutoreleased<ListView>();
}

bool ListView::init()
{
    if (!ScrollView::init())
        return false;
    // Calls the base setter directly, since there are no items to line up yet.
    ScrollView::setDirection(Direction::Vertical);
    return true;
}

void ListView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction == Direction::Horizontal ? Direction::Horizontal : Direction::Vertical);
    refreshView();
}

void ListView::setItemsMargin(float gap)
{
    m_gap = gap;
    refreshView();
}

void ListView::setGravity(Gravity gravity)
{
    m_gravity = gravity;
    refreshView();
}

void ListView::pushBackCustomItem(Node* item)
{
    insertCustomItem(item, m_items.size());
}

void ListView::insertCustomItem(Node* item, std::size_t index)
{
    // Null and items already listed are ignored, so an item stands in the list at most once.
    if (!item || getIndex(item) >= 0)
        return;
    // An index past the end appends: with three items, 10 becomes 3.
    index = std::min(index, m_items.size());
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(index), Ptr<Node>(item));
    // Must come before the refresh, which drops items that are not in the inner container.
    getInnerContainer()->addChild(item);
    refreshView();
}

void ListView::removeItem(std::size_t index)
{
    if (index >= m_items.size())
        return;
    // Keeps the item alive once the vector has let go of it, as it is still needed below.
    const Ptr<Node> item = m_items[index];
    m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(index));
    if (item->getParent() == getInnerContainer())
        getInnerContainer()->removeChild(item, true);
    refreshView();
}

void ListView::removeLastItem()
{
    if (!m_items.empty())
        removeItem(m_items.size() - 1);
}

void ListView::removeAllItems()
{
    // The list is emptied before the children go, so code that runs as an item leaves finds no
    // half-removed list. The local vector keeps the items alive meanwhile.
    const auto items = std::move(m_items);
    m_items.clear();
    for (const auto& item : items)
        if (item->getParent() == getInnerContainer())
            getInnerContainer()->removeChild(item, true);
    refreshView();
}

Node* ListView::getItem(std::size_t index) const
{
    return index < m_items.size() ? m_items[index].get() : nullptr;
}

int ListView::getIndex(const Node* item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void ListView::removeChild(Node* child, bool cleanup)
{
    // Items take the list's own way out, so that the vector and the children stay in step.
    if (const int index = getIndex(child); index >= 0)
        removeItem(static_cast<std::size_t>(index));
    else
        ScrollView::removeChild(child, cleanup);
}

void ListView::removeAllChildrenWithCleanup(bool)
{
    removeAllItems();
}

Size ListView::itemSize(const Node* item) const
{
    const Size size = item->getContentSize();
    // A mirrored item has a negative scale but takes up just as much room.
    return {size.width * std::abs(item->getScaleX()), size.height * std::abs(item->getScaleY())};
}

// For an item 40 across in a space of 100 this gives 0, 30 or 60. An item larger than the space
// gets a negative offset unless it sits at the start: 120 in 100 gives -10 when centred.
float ListView::crossPosition(float across, float available) const
{
    switch (m_gravity) {
    case Gravity::Start: return 0;
    case Gravity::Centre: return (available - across) / 2;
    case Gravity::End: return available - across;
    }
    return 0;
}

// Vertically, y grows upwards, so the boxes are laid down from the top edge: items 20 and 30 high
// with a gap of 5, in a container 100 high, get their lower edges at 80 and 45.
void ListView::refreshView()
{
    // Items that left by other ways than the list's own are dropped from it.
    std::erase_if(m_items, [this](const auto& item) { return item->getParent() != getInnerContainer(); });
    const bool vertical = getDirection() != Direction::Horizontal;
    float length = 0;
    for (const auto& item : m_items)
        length += vertical ? itemSize(item).height : itemSize(item).width;
    // There is one gap fewer than there are items; without the guard, an empty list would wrap
    // `size() - 1` round to a huge number.
    if (!m_items.empty())
        length += m_gap * static_cast<float>(m_items.size() - 1);

    const Size view = getContentSize();
    setInnerContainerSize(vertical ? Size{view.width, length} : Size{length, view.height});
    // Read back rather than reused, so that the items are placed by the size the container really
    // has.
    const Size inner = getInnerContainerSize();

    // Each item's box is placed, then its anchor is found within the box.
    float along = vertical ? inner.height : 0;
    for (const auto& item : m_items) {
        const Size size = itemSize(item);
        const Vec2 anchor = item->getAnchorPoint();
        Vec2 corner;
        if (vertical) {
            along -= size.height;
            corner = {crossPosition(size.width, inner.width), along};
            along -= m_gap;
        } else {
            // The offset is taken from the top, so the start of a horizontal list's cross axis is
            // its upper edge.
            corner = {along, inner.height - size.height - crossPosition(size.height, inner.height)};
            along += size.width + m_gap;
        }
        item->setPosition(item->isIgnoreAnchorPointForPosition()
                              ? corner
                              : corner + Vec2{anchor.x * size.width, anchor.y * size.height});
    }
}

void ListView::onSizeChanged()
{
    ScrollView::onSizeChanged();
    refreshView();
}

} // namespace engine::ui
