/*
 * Defines the single shared copy of each play setting with its default; they are plain variables,
 * so a write from one place is seen by every reader.
 */
#include "GameLogic/Model/GameConfig_Play.h"

// At 0 the override is off, since it takes a value above 1.
float GameConfig_Play::s_fUserCheckPoint = 0;
// A fall of five cells takes 0.4 seconds.
float GameConfig_Play::s_fTime_drop = 0.08f;
float GameConfig_Play::s_fTime_removeNormal = 0.2f;
float GameConfig_Play::s_fTime_removeGoal = 0.4f;
float GameConfig_Play::s_fTime_removeGoalFlyOff = 0.09f;
// A speed, not a time: 940 points take 0.2 seconds.
float GameConfig_Play::s_fTime_removeGoalFlyV = 4700;
float GameConfig_Play::s_fTime_switchItem = 0.15f;
float GameConfig_Play::s_fTime_switchItem_midWaitting = 0.1f;
float GameConfig_Play::s_fScale_switchItem = 0.3f;
// With cells 80 wide, a drag must pass 30.
float GameConfig_Play::s_fLength_switchItem = 0.375f;
float GameConfig_Play::s_fTime_waitTips = 2.5f;
float GameConfig_Play::s_fTime_dropTipsAni = 0.4f;
float GameConfig_Play::s_fTime_removeTipsAni = 0.4f;
float GameConfig_Play::s_fTime_erupt = 0.5f;
float GameConfig_Play::s_fHeight_erupt = 2;
float GameConfig_Play::s_fTime_noChess_scaleSamll = 0.25f;
float GameConfig_Play::s_fTime_noChess_wait = 0.15f;
float GameConfig_Play::s_fTime_MoveIntoScreen = 0.13f;
float GameConfig_Play::s_fTime_removeAni_explosion_wait = 0.2f;
float GameConfig_Play::s_fTime_removeAni_explosion_fly = 0.1f;
float GameConfig_Play::s_fTime_removeAni_Fly = 0.8f;
float GameConfig_Play::s_fTime_removeAni_cross = 0.25f;
int GameConfig_Play::s_nCount_WaittingAndPlayAniItems = 4;
bool GameConfig_Play::s_bIsSysFont = true;
bool GameConfig_Play::s_bIsGM = false;
