#pragma once

#include "GameLogic/Model/GameModel_LotteryItem.h"

#include <cstdint>

/// What the last spin came to.
struct GameModel_LotterySpinInfo
{
    /// Where `result` stands in the band's items; -1 when the spin was refused, or when the band holds no item of
    /// the class drawn (the spin then won nothing).
    std::int32_t index = 1;
    /// 1 when the spin was refused for want of beans, 0 after a spin.
    std::int32_t failed = 1;
    GameModel_LotteryItem result;
    /// The big reward this spin earned; its `id` is 0 when it earned none.
    GameModel_LotteryItem bigReward;
};
