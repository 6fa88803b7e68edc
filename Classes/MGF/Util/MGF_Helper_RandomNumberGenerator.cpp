/*
 * Picks an index below n, spending no draw when n is below 2.
 */
#include "MGF/Util/MGF_Helper_RandomNumberGenerator.h"

#include "MGF/Util/MGF_Helper.h"

int MGF_Helper_RandomNumberGenerator::operator()(int n) const
{
    return n < 2 ? 0 : MGF_Helper::rndInt(0, n - 1);
}
