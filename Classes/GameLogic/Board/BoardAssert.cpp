/*
 * Logs a failed expectation as two error lines, its text and then its place.
 */
#include "GameLogic/Board/BoardAssert.h"

#include "engine/core/Log.h"

void boardAssert(bool holds, const char* text, const char* source, const char* function, int line)
{
    if (holds)
        return;
    engine::logError("Assert failed: %s", text);
    engine::logError("%s function:%s line:%d", source, function, line);
}
