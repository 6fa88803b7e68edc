#pragma once

/// Reports a broken expectation of the board's callers in the framework's words, and lets the call go on.
void boardAssert(bool holds, const char* text, const char* function, int line);

#define BOARD_ASSERT(condition, text) boardAssert(bool(condition), text, __func__, __LINE__)
