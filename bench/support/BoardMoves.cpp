/*
 * Turns one of the board's own hints into a move, and plays a drag through the director's event
 * dispatcher as one touch.
 */
#include "bench/support/BoardMoves.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace bench {

std::optional<BoardMove> pickMove(const GameWidget_Chessboard& board, GameModel_Chessboard& model)
{
    if (!board.isPlayerOperatingMode() || board.getGameStatus() != 0)
        return std::nullopt;
    if (model.m_vTips.empty() && !model.findCanRemove())
        return std::nullopt;
    // A tip is its direction, then the moving piece's cell.
    const auto& tip = model.m_vTips[std::size_t(MGF_Helper::rndInt(0, int(model.m_vTips.size()) - 1))];
    // Indexed by the tip's direction: a tip of {2, 3, 4} is the piece at x 3, y 4, swapped with
    // its neighbour at x 4.
    static constexpr int kSteps[5][2] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    const engine::Vec2 from = board.convertToWorldSpace(board.getItemPos(tip[1], tip[2]));
    return BoardMove{tip[1], tip[2], kSteps[tip[0]][0], kSteps[tip[0]][1], from};
}

void swipe(engine::Vec2 from, engine::Vec2 to, int steps, float reach)
{
    // Starts at 1 because BenchGame presses with touch 0.
    static int touch = 1;
    auto& events = engine::Director::instance().getEventDispatcher();
    events.touchBegan(touch, from);
    // With 4 steps and a reach of 0.5 the moves fall at 1/8, 1/4, 3/8 and 1/2 of the way.
    for (int i = 1; i <= steps; ++i)
        events.touchMoved(touch, from + (to - from) * (reach * float(i) / float(steps)));
    events.touchEnded(touch, from + (to - from) * reach);
    ++touch;
}

} // namespace bench
