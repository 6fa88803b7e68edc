#pragma once

#include "MGF/Util/MGF_Helper.h"
#include "MGF/Util/MGF_Helper_RandomNumberGenerator.h"

#include <cstdint>

// The rules draw from the framework's shared generator, in a fixed order, so that a seed decides the refills and
// spawns of a whole game. Two draws keep generators of their own: the reshuffle's permutation and a bomb's goal.

/// A draw from 0 to n - 1; 0 without a draw when there is only one choice.
inline int boardDrawBelow(int n)
{
    return MGF_Helper_RandomNumberGenerator{}(n);
}

/// A full-width draw.
inline uint32_t boardDraw()
{
    return MGF_Helper::rndInt();
}
