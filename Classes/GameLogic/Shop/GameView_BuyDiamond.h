#pragma once

#include "GameLogic/Shop/MarketPage.h"

/// The market's short diamond page: three packs, and a button that shows all five.
class GameView_BuyDiamond : public MarketPage
{
public:
    static GameView_BuyDiamond* create();
    bool init() override;
    void showAllDiamond();
};
