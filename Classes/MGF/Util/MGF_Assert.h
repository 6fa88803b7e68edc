#pragma once

#include "engine/core/Log.h"

/// A framework assertion: logs what failed and where, then lets the call go on.
#define MGF_ASSERT(condition, message)                                                                                 \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            engine::logError("Assert failed: %s", message);                                                            \
            engine::logError("%s function:%s line:%d", __FILE__, __func__, __LINE__);                                  \
        }                                                                                                              \
    } while (false)
