#pragma once

#include <string>

/// An offer of the daily discount shop.
struct ShopGoodsConfig
{
    int id = 0;
    /// The level group the offer belongs to.
    int lvId = 0;
    /// The booster of an "item" offer.
    int itemId = 0;
    /// "jewel", "pea", "life" or "item".
    std::string type;
    int regularAmount = 0;
    int amount = 0;
    /// The price before the discount, shown beside the price.
    int discount = 0;
    /// Diamonds to pay; below 0 that many beans. For "jewel" offers the diamond pack bought with real money.
    int price = 0;
};
