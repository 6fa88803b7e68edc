#pragma once

#include "GameLogic/Model/GameModel_LotteryItem.h"

#include <cstdint>
#include <string>
#include <vector>

/// The slot machine's table for one band of player levels: it serves the levels above `lv`.
struct GameModel_LotteryLevelInfo
{
    std::uint32_t lv = 0;
    /// Beans a paid spin costs.
    std::int32_t require_count = 0;
    /// Kept as the table gives it; the machine prices in beans whatever it says.
    std::string require_name;
    std::vector<GameModel_LotteryItem> items;
};
