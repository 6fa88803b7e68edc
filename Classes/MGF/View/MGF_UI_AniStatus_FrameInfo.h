#pragma once

#include "MGF/View/GameAniSpriteFrameInfo.h"

#include <vector>

/// An animation status of a frame set (idle, walk, hit...): its steps in playing order, and whether it starts over
/// after the last one.
struct MGF_UI_AniStatus_FrameInfo
{
    bool m_bLoop = false;
    std::vector<GameAniSpriteFrameInfo> m_vSteps;
};
