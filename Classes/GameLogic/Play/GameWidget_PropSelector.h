#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace engine {
class Object;
}

/// The panel that asks the player to confirm a chosen booster: its icon, Use and Cancel. The play view shows and
/// hides it as the board asks.
class GameWidget_PropSelector : public engine::Node
{
public:
    static GameWidget_PropSelector* create();
    bool init() override;

    /// Loads the layout for the screen's shape, showing the same booster.
    void changeSize(float width, float height);
    /// Always true.
    bool setIcon(int id);
    int getPropID() const { return m_nPropId; }
    engine::ui::Widget* getLayout() const { return m_pLayout; }

    void onBtn_ok(engine::Object* sender, engine::ui::TouchEventType type);
    void onBtn_cancel(engine::Object* sender, engine::ui::TouchEventType type);

private:
    void translate();

    engine::ui::Widget* m_pLayout = nullptr;
    int m_nPropId = 0;
};
