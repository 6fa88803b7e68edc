#pragma once

#include "GameLogic/Player/Plant.h"

#include <memory>
#include <string>
#include <vector>

/// The farm on show: the player's own or a friend's, as the back-end last described it.
struct FarmData
{
    static constexpr int kPlots = 8;

    /// The owner's back-end user name.
    std::string userName;
    /// Plots 1 to 8 in order; null where the back-end says the plot is not available.
    std::vector<std::shared_ptr<Plant>> plants;
};
