#pragma once

#include <cstdint>

/// One step of a frame-set status: which frame shows, and for how long.
struct GameAniSpriteFrameInfo
{
    float m_fDuration = 0;
    std::uint8_t m_nFrame = 0;
};
