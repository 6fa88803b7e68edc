/*
 * Reseeds MGF_Helper's shared generator, so that equal seeds repeat the same draws.
 */
#include "tests/GameLogic/Board/BoardPicture.h"

#include "MGF/Util/MGF_Helper.h"

void test::seedBoard(int seed)
{
    MGF_Helper::rndSeed(seed);
}
