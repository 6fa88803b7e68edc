#pragma once

#include "engine/core/WeakPtr.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <vector>

/// One reel of the slot machine: a strip of items laid out along one axis around the selected item at the reel's
/// centre, drawn clipped to the reel's own box. `slot` turns it so that a chosen item comes to rest at the centre.
///
/// The strip travels three of its lengths plus the way to the chosen item, on an eased curve that starts fast and
/// ends slow; items that leave one end come back at the other.
class GameWidget_Slot : public engine::Layer
{
public:
    static GameWidget_Slot* create();
    bool init() override;
    ~GameWidget_Slot() override;

    /// 0 down, 1 up, 2 right, 3 left: where the items after the selected one lie and where the strip moves.
    void setDirection(int direction);
    /// Takes effect at the next `updateLayout`.
    void setSelected(int index) { m_selected = index; }
    int getSelected() const { return m_selected; }
    /// The gap between neighbouring items; a negative gap lets them overlap.
    void setItemPadding(float padding) { m_itemPadding = padding; }
    /// Forgets the items; they stay on the reel until the caller removes them.
    void cleanAllItems() { m_items.clear(); }
    void pushBackItem(engine::Node* node, int tag);
    const std::vector<engine::Ptr<engine::Node>>& getItems() const { return m_items; }
    void updateLayout();

    /// Turns for `duration` seconds and stops with item `index` at the centre.
    void slot(float duration, int index);
    bool isSlotting() const { return m_slotting; }
    /// The strip's extent along the axis in use, one padding beyond its outer items.
    float getStripLength() const;
    /// The travel of the spin under way.
    float getScrollTotal() const { return m_scrollTotal; }

    /// Told, with the target, when a spin ends; dropped once the target has gone.
    template <typename T>
    void setBeforeEndCallback(T* target, void (T::*callback)(engine::Node*))
    {
        const engine::WeakPtr<T> weak = target;
        m_fnBeforeEnd = [weak, callback] {
            if (const auto held = weak.lock())
                (held.get()->*callback)(held.get());
        };
    }

    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::Transform& parentTransform) override;

private:
    engine::Vec2 halfLength(const engine::Node* item) const;
    /// The way between the centres of items lo and hi, along each axis, unscaled.
    engine::Vec2 itemDistance(int lo, int hi) const;
    void layForward(engine::Vec2 centre, int last, bool wrapFirst);
    void layBackward(engine::Vec2 centre, int first, bool wrapLast);
    void updateScrolling();
    void endSpin();

    bool m_bClipping = true;
    bool m_slotting = false;
    int m_directionX = 0;
    int m_directionY = 0;
    int m_selected = 0;
    float m_itemPadding = 0;
    float m_stripMinX = 0, m_stripMaxX = 0, m_stripMinY = 0, m_stripMaxY = 0;
    float m_step = 0;
    float m_scrollTotal = 0;
    float m_elapsed = 0;
    float m_duration = 0;
    float m_tickOffset = 0;
    std::vector<engine::Ptr<engine::Node>> m_items;
    std::function<void()> m_fnBeforeEnd;
};
