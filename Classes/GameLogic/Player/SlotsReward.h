#pragma once

/// What one spin of the slot machine won.
struct SlotsReward
{
    int bean = 0;
    int money = 0;
    int toolId = 0;
    int toolNum = 0;
};
