#pragma once

#include "engine/scene/Director.h"

#include <chrono>
#include <functional>
#include <thread>

namespace test {

/// Steps frames until `done` holds, so that what other threads hand to the main thread runs here. False when it
/// does not hold within `limit`, which only guards against a hang.
inline bool stepUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(60))
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        engine::Director::instance().step(0);
        std::this_thread::yield();
    }
    return true;
}

} // namespace test
