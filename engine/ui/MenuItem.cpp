/*
 * Holds an item's callback and its selected and enabled flags, and tests whether a world point
 * falls inside its content box.
 */
#include "engine/ui/MenuItem.h"

namespace engine::ui {

MenuItem* MenuItem::create(Callback callback)
{
    MenuItem* item = createAutoreleased<MenuItem>();
    item->setCallback(std::move(callback));
    return item;
}

bool MenuItem::init()
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void MenuItem::activate()
{
    if (!m_enabled || !m_callback)
        return;
    const Ptr<MenuItem> keep = this;
    // The callback may set another one or release the item, so a copy runs while `keep` holds the
    // item.
    const auto callback = m_callback;
    callback(this);
}

void MenuItem::selected()
{
    m_selected = true;
}

void MenuItem::unselected()
{
    m_selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    m_enabled = enabled;
}

bool MenuItem::contains(Vec2 world) const
{
    return Rect({0, 0}, getContentSize()).contains(convertToNodeSpace(world));
}

} // namespace engine::ui
