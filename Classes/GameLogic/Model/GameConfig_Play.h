#pragma once

/// The pace of play: timings in seconds, speeds, scales and a few switches of the play screen. Every reader
/// fetches the value when it builds an action or tests a threshold, so a change takes effect at its next use.
/// Nothing is saved; each start of the game begins with these defaults.
class GameConfig_Play
{
public:
    GameConfig_Play() = delete;

    static float s_fUserCheckPoint; ///< above 1: the level played instead of the one asked for
    static float s_fTime_drop;      ///< one cell of a fall
    static float s_fTime_removeNormal;
    static float s_fTime_removeGoal;
    static float s_fTime_removeGoalFlyOff;
    static float s_fTime_removeGoalFlyV; ///< points per second
    static float s_fTime_switchItem;
    static float s_fTime_switchItem_midWaitting;
    static float s_fScale_switchItem;
    static float s_fLength_switchItem; ///< share of a cell width a drag must pass to swap
    static float s_fTime_waitTips;
    static float s_fTime_dropTipsAni;
    static float s_fTime_removeTipsAni;
    static float s_fTime_erupt;
    static float s_fHeight_erupt; ///< in cell heights
    static float s_fTime_noChess_scaleSamll;
    static float s_fTime_noChess_wait;
    static float s_fTime_MoveIntoScreen;
    static float s_fTime_removeAni_explosion_wait;
    static float s_fTime_removeAni_explosion_fly;
    static float s_fTime_removeAni_Fly;
    static float s_fTime_removeAni_cross;
    static int s_nCount_WaittingAndPlayAniItems;
    static bool s_bIsSysFont;
    static bool s_bIsGM;
};
