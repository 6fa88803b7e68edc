/*
 * Wraps one node as a menu item and shows its state by scaling the item and recolouring the node.
 * The scale in force when selection begins is kept as the rest scale; the enlarged size is
 * computed from it, and activation and deselection go back to it.
 */
#include "engine/ui/MenuItemLabel.h"

namespace engine::ui {
namespace {

/// How much larger a selected label item is.
constexpr float kSelectedScale = 1.2f;

} // namespace

MenuItemLabel* MenuItemLabel::create(Node* label, Callback callback)
{
    MenuItemLabel* item = createAutoreleased<MenuItemLabel>();
    item->setCallback(std::move(callback));
    item->setLabel(label);
    return item;
}

void MenuItemLabel::setLabel(Node* label)
{
    if (m_label)
        removeChild(m_label, true);
    m_label = label;
    if (!label)
        return;
    label->setAnchorPoint({0, 0});
    label->setPosition({0, 0});
    addChild(label);
    m_labelColor = label->getColor();
    setContentSize(label->getContentSize());
}

void MenuItemLabel::activate()
{
    if (!isEnabled())
        return;
    setScale(m_restScale);
    MenuItem::activate();
}

void MenuItemLabel::selected()
{
    if (!isEnabled())
        return;
    // A repeated call while selected must not record the scale again: from 1 it would store 1.2
    // and grow the item to 1.44.
    if (!isSelected())
        m_restScale = getScale();
    MenuItem::selected();
    setScale(m_restScale * kSelectedScale);
}

void MenuItemLabel::unselected()
{
    if (isSelected())
        setScale(m_restScale);
    MenuItem::unselected();
}

void MenuItemLabel::setEnabled(bool enabled)
{
    // Acts only on a real change of state, so a repeated call leaves the label's colour alone.
    if (enabled != isEnabled() && m_label)
        m_label->setColor(enabled ? m_labelColor : m_disabledColor);
    MenuItem::setEnabled(enabled);
}

} // namespace engine::ui
