#pragma once

#include <string>

/// A row of "tool.txt": one kind of booster and its prices.
///
/// A price above 0 is paid in diamonds, one below 0 in beans (its absolute value), and 0 means the booster is not
/// for sale at that moment.
struct ToolConfigData
{
    int id = 0;
    std::string name;
    /// 1: used on the board during a level; 2: picked before a level starts.
    int toolType = 0;
    int priceBefore = 0;
    int priceDuring = 0;
    int priceAfter = 0;
    /// Boosters granted by one purchase.
    int amount = 0;
    /// Hours until a used-up booster comes back by itself; 0 or less: never.
    int recoverHours = 0;
    /// Open once the player has reached this many levels.
    int unlockLevel = 0;
    std::string note;
    std::string icon;
    std::string picture;
};
