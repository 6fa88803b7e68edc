#pragma once

#include "GameLogic/Board/BoardTypes.h"

#include <cstdint>
#include <vector>

class GameModel_Chessboard;

/// Lets pieces fall one cell per step, sliding diagonally around what blocks them, and brings new pieces in
/// at the top and under the spawners. The board view runs one step per drop phase and animates the records.
class GameCtrl_Chessboard_Drop
{
public:
    virtual ~GameCtrl_Chessboard_Drop() = default;

    void init_baseInfo(int w, int h);
    void reset();
    /// One step; true when anything moved or entered.
    bool piece_autoDrop(GameModel_Chessboard* model);
    bool doAction_Drop(GameModel_Chessboard* model);
    bool doAction_AppendDrop(GameModel_Chessboard* model);

    /// The moves of the last step: falls first, then new pieces.
    const std::vector<GameModel_PieceDrop>& drops() const { return m_vDrops; }

private:
    uint8_t& at(int x, int y) { return m_vGrid[size_t(x) + size_t(y) * size_t(m_nWidth)]; }
    void fillGrid(GameModel_Chessboard& model);
    void seal(GameModel_Chessboard& model);
    void feedDiagonally();
    bool moveFalling(GameModel_Chessboard& model);
    void record(GameModel_Chessboard& model, const GameModel_PieceDrop& drop);

    int m_nWidth = 0;
    int m_nHeight = 0;
    /// Per position: 0 takes no part; 1 open with nothing empty below it; n > 1 open over n - 1 empty cells.
    std::vector<uint8_t> m_vGrid;
    std::vector<GameModel_PieceDrop> m_vDrops;
};
