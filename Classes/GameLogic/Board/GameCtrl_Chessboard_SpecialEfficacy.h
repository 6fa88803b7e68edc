#pragma once

#include "GameLogic/Board/BoardTypes.h"

#include <vector>

/// Hands the board view, one at a time, the groups of a round frame that earn a special effect: long lines
/// first, then crossings.
class GameCtrl_Chessboard_SpecialEfficacy
{
public:
    enum Mode
    {
        Finished = 0,
        Crossing = 1,
        LineOfFour = 2,
        LineOfFive = 3,
    };

    virtual ~GameCtrl_Chessboard_SpecialEfficacy() = default;

    void reset();
    /// Moves to the next group to animate; false when there is none left in this frame.
    bool next(const std::vector<GameModel_PieceRemove>& removals);

    int index() const { return m_nIndex; }
    int mode() const { return m_nMode; }

private:
    int m_nIndex = 0;
    int m_nMode = -1;
};
