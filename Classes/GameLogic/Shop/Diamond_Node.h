#pragma once

#include "GameLogic/Shop/Abs_ShopPackNode.h"

/// A diamond pack on the market's diamond pages, bought with real money, or a diamond offer of the day. Its
/// amounts and prices are the texts of its layout; the node marks the best packs and starts the purchase, on the
/// store or, for players on a Thai device, on the channel they choose.
class Diamond_Node : public Abs_ShopPackNode
{
public:
    static Diamond_Node* create();

    void initNode(engine::ui::Widget* widget, int index) override;
    void initCoolPriceData(const ShopGoodsConfig& goods, int discount) override;
    void buy() override;

private:
    void showMarks(int index);
};
