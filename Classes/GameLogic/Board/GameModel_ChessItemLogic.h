#pragma once

#include "GameLogic/Board/GameModel_ChessItemInfo.h"

#include <cstdint>
#include <vector>

/// The rules of eggs and of the shovel, which act on one piece.
class GameModel_ChessItemLogic
{
public:
    static int getRemoveModeByType(const GameModel_ChessItemInfo* piece);
    /// An egg grows one stage, up to its last; true when it grew.
    static bool fusion(GameModel_ChessItemInfo* piece);
    /// Cracks an egg to the stage before hatching; type -1 takes any egg.
    static bool crack_egg(GameModel_ChessItemInfo* piece, int type);
    static bool isFusionEnd(const GameModel_ChessItemInfo* piece);
    static bool canShovel(const GameModel_ChessItemInfo* piece);
    /// One shovel hit; `result` is a `ShovelOutcome`.
    static void shovel(GameModel_ChessItemInfo* piece, int& result, std::vector<uint8_t>& list);
    static void playEffect_shovel(const GameModel_ChessItemInfo* piece);
};
