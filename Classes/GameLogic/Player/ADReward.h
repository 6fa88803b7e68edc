#pragma once

#include <string>

/// What one rewarded video pays.
struct ADReward
{
    /// "jewel" or "pea".
    std::string kind;
    int count = 0;
};
