#pragma once

#include "engine/scene/Layer.h"

namespace engine::ui {
class Widget;
}
struct ShopGoodsConfig;

/// What a pack of the market and an offer of the day have in common, whatever they are paid with: the widget that
/// draws them, the pack or offer they stand for, and a Buy button that buys while the node lives.
class Abs_ShopPackNode : public engine::Layer
{
public:
    bool init() override;

    /// Binds the node to the pack widget of pack `index` on its market page and fills it in.
    virtual void initNode(engine::ui::Widget* widget, int index) = 0;
    /// Turns the node into the row of one discount offer, with a layout of its own.
    virtual void initCoolPriceData(const ShopGoodsConfig& goods, int discount) = 0;
    virtual void buy() = 0;

    int getId() const { return m_nId; }
    engine::ui::Widget* getWidget() const { return m_pWidget; }

protected:
    void bindBuy(engine::ui::Widget* button);
    /// Makes the node offer `goods` at `discount` in the layout of that name, which becomes its widget. Null, with
    /// nothing shown, when the layout cannot be read.
    engine::ui::Widget* takeOfferLayout(const char* layout, const ShopGoodsConfig& goods, int discount);

    engine::ui::Widget* m_pWidget = nullptr;
    engine::ui::Widget* m_pPanel = nullptr;
    int m_nId = 0;
    /// 0 for a pack of the market, else the offer's discount.
    int m_nDiscount = 0;
};
