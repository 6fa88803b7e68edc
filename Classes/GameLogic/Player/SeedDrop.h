#pragma once

#include <string>

/// A row of the seed-drop table: what one fruit of a plant kind may give, and how likely.
struct SeedDrop
{
    /// "jewel", "pea" or "item_" and a booster id.
    std::string kind;
    int minCount = 0;
    int maxCount = 0;
    int weight = 0;
};
