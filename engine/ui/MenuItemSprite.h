#pragma once

#include "engine/ui/MenuItem.h"

namespace engine::ui {

/// A menu item of pictures: one for its normal look, and optionally one while selected and one while disabled.
/// The normal picture stands in for a missing one. The item is as large as its normal picture.
class MenuItemSprite : public MenuItem
{
public:
    static MenuItemSprite* create(Node* normal, Node* selected = nullptr, Node* disabled = nullptr,
                                  Callback callback = {});

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return m_normal.get(); }
    Node* getSelectedImage() const { return m_selected.get(); }
    Node* getDisabledImage() const { return m_disabled.get(); }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    void replace(Ptr<Node>& slot, Node* image);
    void showState();

    Ptr<Node> m_normal;
    Ptr<Node> m_selected;
    Ptr<Node> m_disabled;
};

} // namespace engine::ui
