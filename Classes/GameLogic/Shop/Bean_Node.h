#pragma once

#include "GameLogic/Shop/Abs_ShopPackNode.h"

/// A bean pack on the market's bean page, sold for diamonds, or a discount offer of the day paid in diamonds or
/// beans. The node holds the pack's behaviour: in the market it fills in and answers a widget of its page, which
/// draws it; as an offer it brings a layout of its own.
class Bean_Node : public Abs_ShopPackNode
{
public:
    static Bean_Node* create();

    /// Pack `index` is 0 to 4; it is filled in from the bean table.
    void initNode(engine::ui::Widget* widget, int index) override;
    void initCoolPriceData(const ShopGoodsConfig& goods, int discount) override;
    void buy() override;

private:
    void buyPack();
    void buyGoods();
    void showGoodsIcon(const ShopGoodsConfig& goods);
    void fillButton(engine::ui::Widget* button, int price, int formerPrice);
};
