#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
class GameView_LevelInfo;

/// One booster slot of the level-start dialog: a lock while the booster is out of reach, the count the player owns,
/// or a plus that opens the booster shop. The slot is never drawn itself; it drives the widgets of its panel and
/// asks the dialog, through its parent link, to open the shop.
class Tool_Node : public engine::Layer
{
public:
    static Tool_Node* create();

    void initToolNode(engine::ui::Widget* panel, int slot, int toolId);
    void setParentDialog(GameView_LevelInfo* dialog);
    /// Shows the count as it is now.
    void updateNum();
    void plusCallBack(engine::Object* sender, engine::ui::TouchEventType type);

    int getSlot() const { return m_nSlot; }
    int getToolId() const { return m_nToolId; }
    engine::ui::Widget* getPanel() const { return m_pPanel; }
    engine::ui::Widget* getPlus() const { return m_pPlus; }
    engine::ui::Widget* getCountPanel() const { return m_pCountPanel; }
    engine::ui::Widget* getNumText() const { return m_pNumText; }
    bool isLocked() const { return m_bLocked; }

private:
    void popIn();
    int ownedCount() const;

    int m_nSlot = 0;
    int m_nToolId = 0;
    engine::ui::Widget* m_pPanel = nullptr;
    engine::ui::Widget* m_pNumText = nullptr;
    engine::ui::Widget* m_pCountPanel = nullptr;
    engine::ui::Widget* m_pPlus = nullptr;
    bool m_bLocked = false;
    engine::WeakPtr<GameView_LevelInfo> m_pDialog;
};
