#pragma once

#include "engine/ui/MenuItem.h"

#include <vector>

namespace engine::ui {

/// A menu item that steps through items of its own, one shown at a time, each time it is activated; its callback
/// runs after the step.
class MenuItemToggle : public MenuItem
{
public:
    static MenuItemToggle* create(const std::vector<MenuItem*>& items, Callback callback = {});

    void addSubItem(MenuItem* item);
    const std::vector<Ptr<MenuItem>>& getSubItems() const { return m_items; }
    /// Out of range is ignored.
    void setSelectedIndex(std::size_t index);
    std::size_t getSelectedIndex() const { return m_index; }
    MenuItem* getSelectedItem() const;

    void activate() override;
    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

private:
    std::vector<Ptr<MenuItem>> m_items;
    std::size_t m_index = 0;
};

} // namespace engine::ui
