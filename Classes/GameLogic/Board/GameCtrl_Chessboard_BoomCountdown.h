#pragma once

#include "GameLogic/Board/BoardTypes.h"

#include <vector>

class GameModel_Chessboard;

/// Counts the bombs down once per round; a bomb at 0 goes off and is credited to a fruit goal drawn at random.
class GameCtrl_Chessboard_BoomCountdown
{
public:
    virtual ~GameCtrl_Chessboard_BoomCountdown() = default;

    void reset();
    void countdown(GameModel_Chessboard* model);

    bool exploded() const { return m_bExploded; }
    const std::vector<ItemInfo_BoomCountdown>& events() const { return m_vEvents; }

private:
    int drawFruitGoal(const GameModel_Chessboard& model) const;

    bool m_bProcessed = false;
    std::vector<ItemInfo_BoomCountdown> m_vEvents;
    bool m_bExploded = false;
};
