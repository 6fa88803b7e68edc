#pragma once

#include "GameLogic/Shop/MarketPage.h"
#include "GameLogic/Shop/ShopUi.h"

/// The market's bean page: five packs of beans for diamonds.
class GameView_BuyBean : public MarketPage
{
public:
    static GameView_BuyBean* create() { return ShopUi::make<GameView_BuyBean>(); }
    bool init() override { return initPage("BuyBean.json", "bean_%d", 5, Packs::Beans); }
};
