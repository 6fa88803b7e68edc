#pragma once

#include "GameLogic/Shop/MarketPage.h"
#include "GameLogic/Shop/ShopUi.h"

/// The market's page of all five diamond packs.
class GameView_BuyDiamond_More : public MarketPage
{
public:
    static GameView_BuyDiamond_More* create() { return ShopUi::make<GameView_BuyDiamond_More>(); }
    bool init() override { return initPage("BuyDiamond_More.json", "diamond_%d", 5, Packs::Diamonds); }
};
