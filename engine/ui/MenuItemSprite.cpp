/*
 * Keeps up to three pictures as children at once and shows the item's state by making one of them
 * visible. Changes of picture, selection or enabling all end in the same choice of what to show.
 * State changes go to the base class first, because that choice reads the state back from it.
 */
#include "engine/ui/MenuItemSprite.h"

namespace engine::ui {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    MenuItemSprite* item = createAutoreleased<MenuItemSprite>();
    item->setCallback(std::move(callback));
    item->setNormalImage(normal);
    item->setSelectedImage(selected);
    item->setDisabledImage(disabled);
    return item;
}

void MenuItemSprite::replace(Ptr<Node>& slot, Node* image)
{
    if (slot == image)
        return;
    // The old picture leaves before the slot is overwritten, as the slot is what tells which child
    // to remove.
    if (slot)
        removeChild(slot, true);
    slot = image;
    if (image) {
        // The pictures fill the item from its lower left corner.
        image->setAnchorPoint({0, 0});
        image->setPosition({0, 0});
        addChild(image);
    }
    showState();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replace(m_normal, image);
    // Without a picture the item keeps its former size.
    if (image)
        setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image)
{
    replace(m_selected, image);
}

void MenuItemSprite::setDisabledImage(Node* image)
{
    replace(m_disabled, image);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showState();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showState();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showState();
}

void MenuItemSprite::showState()
{
    Node* shown = m_normal.get();
    // A disabled item that has no disabled picture shows the normal one even while selected.
    if (!isEnabled() && m_disabled)
        shown = m_disabled.get();
    else if (isEnabled() && isSelected() && m_selected)
        shown = m_selected.get();
    for (Node* image : {m_normal.get(), m_selected.get(), m_disabled.get()})
        if (image)
            image->setVisible(image == shown);
}

} // namespace engine::ui
