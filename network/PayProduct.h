#pragma once

#include <array>
#include <string>

/// The store's product ids of the five diamond packs, in pack order, for one edition of the game.
struct PayProduct
{
    std::array<std::string, 5> ids;
};
