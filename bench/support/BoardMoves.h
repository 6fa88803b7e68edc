#pragma once

#include <optional>

class GameModel_Chessboard;
class GameWidget_Chessboard;

namespace bench {

/// A move the board offers: its piece's cell, and the step to the neighbour it swaps with.
struct BoardMove
{
    int x = 0;
    int y = 0;
    int dx = 0;
    int dy = 0;
};

/// One of the moves the board offers, drawn at random, while the board is the player's; nothing while it is busy or
/// when it offers none.
std::optional<BoardMove> pickMove(const GameWidget_Chessboard& board, GameModel_Chessboard& model);

} // namespace bench
