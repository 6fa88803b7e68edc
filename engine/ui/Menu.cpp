/*
 * Follows one touch at a time over the menu's items, through a listener that exists from `onEnter`
 * to `onExit`. A touch that begins on an item sets `m_tracking` and `m_selected`, moves hand the
 * selection from item to item, and the end activates the item still selected. `m_tracking` may be
 * set while `m_selected` is null: the finger has slid off the items but can come back. Handlers
 * that run item code first hold a reference to the menu, as that code may release it.
 */
#include "engine/ui/Menu.h"

#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

#include <cmath>

namespace engine::ui {

Menu* Menu::create()
{
    return createAutoreleased<Menu>();
}

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = create();
    for (MenuItem* item : items)
        menu->addItem(item);
    return menu;
}

bool Menu::init()
{
    return Layer::init();
}

Menu::~Menu()
{
    // The callbacks hold a bare `this`, so the listener must not outlive the menu.
    if (m_listener)
        Director::instance().getEventDispatcher().removeEventListener(m_listener);
}

void Menu::setEnabled(bool enabled)
{
    m_enabled = enabled;
    // The member is cleared before the item is told, and the pointer that `exchange` returns keeps
    // the item alive during the call.
    if (!enabled && m_selected)
        std::exchange(m_selected, nullptr)->unselected();
}

void Menu::onEnter()
{
    Layer::onEnter();
    // Keeps a second listener from being registered while one is in place.
    if (m_listener)
        return;
    m_listener = EventListenerTouchOneByOne::create();
    m_listener->setSwallowTouches(true);
    // The listener goes with the menu, so it may call back into it without holding it.
    m_listener->onTouchBegan = [this](Touch* touch, Event*) {
        touchBegan(touch);
        // This result tells the dispatcher whether the menu claims the touch; a touch that misses
        // the items is left to other listeners.
        return m_tracking;
    };
    m_listener->onTouchMoved = [this](Touch* touch, Event*) { touchMoved(touch); };
    m_listener->onTouchEnded = [this](Touch* touch, Event*) { touchEnded(touch, false); };
    m_listener->onTouchCancelled = [this](Touch* touch, Event*) { touchEnded(touch, true); };
    Director::instance().getEventDispatcher().addEventListenerWithSceneGraphPriority(m_listener, this);
}

void Menu::onExit()
{
    if (m_listener) {
        Director::instance().getEventDispatcher().removeEventListener(m_listener);
        m_listener.reset();
    }
    if (m_selected)
        std::exchange(m_selected, nullptr)->unselected();
    // With this off, a late move or end of the old touch does nothing.
    m_tracking = false;
    Layer::onExit();
}

bool Menu::isShownWithAncestors() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible())
            return false;
    return true;
}

MenuItem* Menu::itemAt(Vec2 world) const
{
    const auto& children = getChildren();
    // Goes backwards, so that where items overlap the child later in the order wins. Children that
    // are not menu items are passed over.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        auto* item = dynamic_cast<MenuItem*>(child->get());
        if (item && item->isVisible() && item->isEnabled() && item->contains(world))
            return item;
    }
    return nullptr;
}

void Menu::touchBegan(Touch* touch)
{
    // Cleared first, so that each early return below leaves the touch unclaimed.
    m_tracking = false;
    if (!m_enabled || !isShownWithAncestors())
        return;
    MenuItem* item = itemAt(touch->location);
    if (!item)
        return;
    const Ptr<Menu> keep = this;
    m_tracking = true;
    m_selected = item;
    item->selected();
}

void Menu::touchMoved(Touch* touch)
{
    if (!m_tracking)
        return;
    const Ptr<Menu> keep = this;
    MenuItem* item = itemAt(touch->location);
    // Moves within the same item, or within empty space, change nothing.
    if (item == m_selected)
        return;
    if (m_selected)
        m_selected->unselected();
    m_selected = item;
    if (item)
        item->selected();
}

void Menu::touchEnded(Touch* touch, bool cancelled)
{
    if (!m_tracking)
        return;
    const Ptr<Menu> keep = this;
    m_tracking = false;
    // Holds the item through its own callback, which may remove it from the menu.
    const Ptr<MenuItem> item = std::exchange(m_selected, nullptr);
    if (!item)
        return;
    item->unselected();
    // Tested again at the place of lifting, which may differ from that of the last move.
    if (!cancelled && item->contains(touch->location))
        item->activate();
}

// The sum starts at `-gap` because each child adds a gap and the last needs none. Widths 40 and 60
// with a gap of 5 make 105, so the row starts at -52.5 and the centres land at -32.5 and 22.5.
// Positions are meant as centres, which suits the middle anchor that `MenuItem` sets.
void Menu::alignItemsHorizontally(float gap)
{
    float width = -gap;
    for (const auto& child : getChildren())
        width += child->getContentSize().width * std::abs(child->getScaleX()) + gap;
    float x = -width / 2;
    for (const auto& child : getChildren()) {
        const float itemWidth = child->getContentSize().width * std::abs(child->getScaleX());
        child->setPosition({x + itemWidth / 2, 0});
        x += itemWidth + gap;
    }
}

void Menu::alignItemsVertically(float gap)
{
    float height = -gap;
    for (const auto& child : getChildren())
        height += child->getContentSize().height * std::abs(child->getScaleY()) + gap;
    // Starts at the top edge and goes down, so the first child is the uppermost: two items 20 high
    // with a gap of 10 get centres at 15 and -15.
    float y = height / 2;
    for (const auto& child : getChildren()) {
        const float itemHeight = child->getContentSize().height * std::abs(child->getScaleY());
        child->setPosition({0, y - itemHeight / 2});
        y -= itemHeight + gap;
    }
}

} // namespace engine::ui
