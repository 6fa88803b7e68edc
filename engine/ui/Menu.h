#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Layer.h"
#include "engine/ui/MenuItem.h"

#include <initializer_list>

namespace engine::ui {

/// A layer of menu items that takes the touches on them: the item under the finger is selected, and the one the
/// finger is lifted from is activated. A menu swallows the touches it takes. It takes none while it, or an
/// ancestor, is hidden or while it is disabled; hidden and disabled items take none either.
class Menu : public Layer
{
public:
    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    bool init() override;
    ~Menu() override;

    void addItem(MenuItem* item) { addChild(item); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }
    /// Lines the items up in a row or a column, `gap` points apart, about the menu's origin.
    void alignItemsHorizontally(float gap = 5);
    void alignItemsVertically(float gap = 5);

    void onEnter() override;
    void onExit() override;

private:
    MenuItem* itemAt(Vec2 world) const;
    bool isShownWithAncestors() const;
    void touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);

    Ptr<EventListenerTouchOneByOne> m_listener;
    Ptr<MenuItem> m_selected;
    bool m_tracking = false;
    bool m_enabled = true;
};

} // namespace engine::ui
