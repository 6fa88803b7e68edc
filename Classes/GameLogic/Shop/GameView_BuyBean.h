#pragma once

#include "GameLogic/Shop/MarketPage.h"

/// The market's bean page: five packs of beans for diamonds.
class GameView_BuyBean : public MarketPage
{
public:
    static GameView_BuyBean* create()
    {
        auto* page = new GameView_BuyBean;
        if (!page->init()) {
            delete page;
            return nullptr;
        }
        page->autorelease();
        return page;
    }
    bool init() override { return initPage("BuyBean.json", "bean_%d", 5, Packs::Beans); }
};
