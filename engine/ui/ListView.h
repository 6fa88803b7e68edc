#pragma once

#include "engine/ui/ScrollView.h"

#include <vector>

namespace engine::ui {

/// A scroll view that lines its items up one after another: from the top down when vertical, from the left when
/// horizontal, with a gap between them. Across the list they sit at its start, centre or end.
class ListView : public ScrollView
{
public:
    enum class Gravity
    {
        Start,
        Centre,
        End,
    };

    static ListView* create();
    bool init() override;

    /// Vertical or horizontal; anything else is taken as vertical.
    void setDirection(Direction direction);
    void setItemsMargin(float gap);
    float getItemsMargin() const { return m_gap; }
    void setGravity(Gravity gravity);
    Gravity getGravity() const { return m_gravity; }

    void pushBackCustomItem(Node* item);
    void insertCustomItem(Node* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    /// Null past the end.
    Node* getItem(std::size_t index) const;
    const std::vector<Ptr<Node>>& getItems() const { return m_items; }
    /// The item's place in the list, or -1.
    int getIndex(const Node* item) const;

    /// Lines the items up again, as after one of them changed its size.
    void refreshView();
    void doLayout() { refreshView(); }

    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

protected:
    void onSizeChanged() override;

private:
    Size itemSize(const Node* item) const;
    float crossPosition(float across, float available) const;

    std::vector<Ptr<Node>> m_items;
    float m_gap = 0;
    Gravity m_gravity = Gravity::Centre;
};

} // namespace engine::ui
