#pragma once

#include "GameLogic/Shop/MarketPage.h"

/// The market's page of all five diamond packs.
class GameView_BuyDiamond_More : public MarketPage
{
public:
    static GameView_BuyDiamond_More* create()
    {
        auto* page = new GameView_BuyDiamond_More;
        if (!page->init()) {
            delete page;
            return nullptr;
        }
        page->autorelease();
        return page;
    }
    bool init() override { return initPage("BuyDiamond_More.json", "diamond_%d", 5, Packs::Diamonds); }
};
