/*
 * Hands every caller the same list holder, built on first use.
 */
#include "GameLogic/Model/MapPieces.h"

MapPieces& MapPieces::instance()
{
    static MapPieces pieces;
    return pieces;
}
