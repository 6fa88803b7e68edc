#pragma once

#include <array>
#include <string>

/// The store's product ids of the five diamond packs for one edition of the game.
struct PayProduct
{
    std::array<std::string, 5> ids;

    /// The ids of the edition that the back-end channel names.
    static PayProduct forChannel(int channel);
};
