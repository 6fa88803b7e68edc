#pragma once

#include "GameLogic/Model/GameModel_LotteryItem.h"

#include <cstdint>
#include <vector>

/// The big reward: one is drawn from `items` every `slot_count` spins.
struct GameModel_LotteryRewardInfo
{
    std::uint32_t slot_count = 0;
    std::vector<GameModel_LotteryItem> items;
};
