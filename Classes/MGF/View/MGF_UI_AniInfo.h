#pragma once

#include <cstdint>

/// Where one player of a frame set stands: the status it plays, the step it shows and how long it has shown it.
struct MGF_UI_AniInfo
{
    float m_fElapsed = 0;
    std::uint8_t m_nStep = 0;
    std::uint8_t m_nStatus = 0;
    bool m_bEnd = false;
};
