#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class Widget;
}
struct ShopGoodsConfig;

/// A bean pack on the market's bean page, sold for diamonds, or a discount offer of the day paid in diamonds or
/// beans. The node holds the pack's behaviour: in the market it fills in and answers a widget of its page, which
/// draws it; as an offer it brings a layout of its own.
class Bean_Node : public engine::Layer
{
public:
    static Bean_Node* create();
    bool init() override;

    /// Binds the node to the pack widget of pack `index` (0 to 4) and fills it in from the bean table.
    void initNode(engine::ui::Widget* widget, int index);
    /// Turns the node into the row of one discount offer.
    void initCoolPriceData(const ShopGoodsConfig& goods, int discount);
    void buy();

    int getId() const { return m_nId; }
    engine::ui::Widget* getWidget() const { return m_pWidget; }

private:
    void buyPack();
    void buyGoods();
    void showGoodsIcon(const ShopGoodsConfig& goods);
    void fillButton(engine::ui::Widget* button, int price, int formerPrice);
    void bindBuy(engine::ui::Widget* button);

    engine::ui::Widget* m_pWidget = nullptr;
    engine::ui::Widget* m_pPanel = nullptr;
    int m_nId = 0;
    int m_nDiscount = 0;
};
