/*
 * Hands out one shared reporter, built on the first call.
 */
#include "MGF/Plat/talkData.h"

talkData* talkData::getInstance()
{
    static talkData instance;
    return &instance;
}
