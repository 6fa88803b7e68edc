#pragma once

#include <string>

/// A row of the diamond-pack table: a pack bought with real money.
struct PaymentConfig
{
    int type = 0;
    /// Shown as it stands; read as a number where a price is needed.
    std::string priceText;
    /// Diamonds in the pack, by which a purchase result is matched once the player has bought before.
    int diamonds = 0;
    /// The amount a first purchase is matched by.
    int firstDiamonds = 0;
};
