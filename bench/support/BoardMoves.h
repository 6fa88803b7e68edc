#pragma once

#include "engine/core/Geometry.h"

#include <optional>

class GameModel_Chessboard;
class GameWidget_Chessboard;

namespace bench {

/// A move the board offers: its piece's cell, the step to the neighbour it swaps with, and where a finger starts it
/// (the piece's middle, in world space).
struct BoardMove
{
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
    engine::Vec2 from;
};

/// One of the moves the board offers, drawn at random, while the board is the player's; nothing while it is busy or
/// when it offers none.
std::optional<BoardMove> pickMove(const GameWidget_Chessboard& board, GameModel_Chessboard& model);

/// A finger put down at `from`, moved toward `to` in `steps` even steps that end at `reach` of the way, and lifted
/// there, as the touch events a player's swipe makes. Each swipe is a touch of its own.
void swipe(engine::Vec2 from, engine::Vec2 to, int steps, float reach);

} // namespace bench
