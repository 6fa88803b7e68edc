#pragma once

#include <string>

class Abs_MGF_UI_View;

/// Where a player who is short of a currency is sent. Every screen that finds the player short asks here, so that
/// the rule lives in one place.
class ShopRoad
{
public:
    /// The market's diamond page once something has been bought with real money, the first-purchase offer before.
    static Abs_MGF_UI_View* diamondShop();
    /// The market's bean page.
    static Abs_MGF_UI_View* beanShop();

    /// The view name and parameter `diamondShop` opens.
    static std::string diamondShopName();
    static std::string diamondShopParameter();
};
