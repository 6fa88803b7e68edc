/*
 * Holds a list of menu items but shows just the current one, as its child, and takes its size from
 * it. Selection is passed to the current item, enabling to the whole list.
 */
#include "engine/ui/MenuItemToggle.h"

namespace engine::ui {

MenuItemToggle* MenuItemToggle::create(const std::vector<MenuItem*>& items, Callback callback)
{
    MenuItemToggle* toggle = createAutoreleased<MenuItemToggle>();
    toggle->setCallback(std::move(callback));
    for (MenuItem* item : items)
        toggle->addSubItem(item);
    return toggle;
}

void MenuItemToggle::addSubItem(MenuItem* item)
{
    if (!item)
        return;
    m_items.emplace_back(item);
    // The first item is shown at once; later ones wait in the list without being added as
    // children.
    if (m_items.size() == 1)
        setSelectedIndex(0);
}

void MenuItemToggle::setSelectedIndex(std::size_t index)
{
    if (index >= m_items.size())
        return;
    // The parent check matters for the first item, which is already current at index 0 but not yet
    // a child. No cleanup, since the item can be shown again.
    if (MenuItem* shown = getSelectedItem(); shown && shown->getParent() == this)
        removeChild(shown, false);
    m_index = index;
    MenuItem* item = m_items[index];
    item->setAnchorPoint({0, 0});
    item->setPosition({0, 0});
    addChild(item);
    setContentSize(item->getContentSize());
}

MenuItem* MenuItemToggle::getSelectedItem() const
{
    return m_index < m_items.size() ? m_items[m_index].get() : nullptr;
}

void MenuItemToggle::activate()
{
    if (!isEnabled() || m_items.empty())
        return;
    // Three items step 0, 1, 2, 0. The step comes before the base call, so a callback reads the
    // new index.
    setSelectedIndex((m_index + 1) % m_items.size());
    MenuItem::activate();
}

void MenuItemToggle::selected()
{
    MenuItem::selected();
    if (MenuItem* item = getSelectedItem())
        item->selected();
}

void MenuItemToggle::unselected()
{
    MenuItem::unselected();
    if (MenuItem* item = getSelectedItem())
        item->unselected();
}

void MenuItemToggle::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    for (const auto& item : m_items)
        item->setEnabled(enabled);
}

} // namespace engine::ui
