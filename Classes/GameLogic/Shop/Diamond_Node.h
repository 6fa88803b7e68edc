#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class Widget;
}
struct ShopGoodsConfig;

/// A diamond pack on the market's diamond pages, bought with real money, or a diamond offer of the day. Its
/// amounts and prices are the texts of its layout; the node marks the best packs and starts the purchase, on the
/// store or, for players on a Thai device, on the channel they choose.
class Diamond_Node : public engine::Layer
{
public:
    static Diamond_Node* create();
    bool init() override;

    void initNode(engine::ui::Widget* widget, int index);
    void initCoolPriceData(const ShopGoodsConfig& goods, int discount);
    void buy();

    int getId() const { return m_nId; }
    engine::ui::Widget* getWidget() const { return m_pWidget; }

private:
    void showMarks(int index);

    engine::ui::Widget* m_pWidget = nullptr;
    engine::ui::Widget* m_pPanel = nullptr;
    int m_nId = 0;
    int m_nDiscount = 0;
};
