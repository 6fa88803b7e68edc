#pragma once

/// Reports a broken expectation of the board's callers in the framework's words, and lets the call go on. The
/// report names `source`, the class the expectation belongs to.
void boardAssert(bool holds, const char* text, const char* source, const char* function, int line);

/// Each source that reports defines `kAssertSource`, the name its reports give as their place.
#define BOARD_ASSERT(condition, text) boardAssert(bool(condition), text, kAssertSource, __func__, __LINE__)
