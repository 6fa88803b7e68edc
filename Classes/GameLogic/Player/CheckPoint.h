#pragma once

#include "GameLogic/Player/Block.h"

#include <memory>

/// A point of the level map that the player has reached: a level, or a road block that cannot be played.
struct CheckPoint
{
    enum Type
    {
        kLevel = 1,
        kRoadBlock = 2,
    };

    int id = 0;
    int score = 0;
    int star = 0;
    int type = kLevel;
    bool pass = false;
    /// Present exactly for road blocks.
    std::unique_ptr<Block> block;
};
