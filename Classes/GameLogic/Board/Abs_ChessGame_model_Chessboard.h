#pragma once

#include "GameLogic/Board/BoardTypes.h"

#include <cstdint>
#include <vector>

/// The size of a board and the tags of its cells. Row 0 is the bottom row; a cell's tag is never 0, so that
/// the board view can tell tagged nodes from untagged ones.
class Abs_ChessGame_model_Chessboard
{
public:
    virtual ~Abs_ChessGame_model_Chessboard() = default;

    int getCols() const { return m_nCols; }
    int getRows() const { return m_nRows; }
    int getItemTag(int x, int y) const { return x + y * m_nCols + 1; }
    t_chess_pos getItemPos(int tag) const { return {uint8_t((tag - 1) % m_nCols), uint8_t((tag - 1) / m_nCols)}; }

protected:
    uint16_t m_nCols = 1;
    uint16_t m_nRows = 1;
    std::vector<t_chess_pos> m_vPositions;
};
