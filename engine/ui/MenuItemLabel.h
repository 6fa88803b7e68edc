#pragma once

#include "engine/ui/MenuItem.h"

namespace engine::ui {

/// A menu item that shows a label (or any node): it grows a little while selected and greys while disabled.
class MenuItemLabel : public MenuItem
{
public:
    static MenuItemLabel* create(Node* label, Callback callback = {});

    void setLabel(Node* label);
    Node* getLabel() const { return m_label.get(); }
    void setDisabledColor(Color3B color) { m_disabledColor = color; }

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    Ptr<Node> m_label;
    Color3B m_labelColor;
    Color3B m_disabledColor{126, 126, 126};
    float m_restScale = 1;
};

} // namespace engine::ui
