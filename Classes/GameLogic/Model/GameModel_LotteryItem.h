#pragma once

#include <cstdint>
#include <string>

/// One entry of a slot machine table: a possible result of a spin, or a possible big reward.
struct GameModel_LotteryItem
{
    /// The result class: 1 the lowest result, 2 and 3 the better ones; 0 an empty item that grants nothing.
    std::int8_t id = 0;
    /// For an "item": the number of the booster granted.
    std::int8_t type = 0;
    /// Weight in the draws, in per mille of the table.
    std::uint16_t drop = 0;
    /// Beans, diamonds or boosters granted.
    std::int32_t count = 0;
    /// "pea" (beans), "jewel" (diamonds) or "item" (a booster); any other name grants nothing.
    std::string name;
    /// The name followed by the type and a blank: how the item appears in the log.
    std::string key;
};
