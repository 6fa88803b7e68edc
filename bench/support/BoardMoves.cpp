#include "bench/support/BoardMoves.h"

#include "GameLogic/Board/GameModel_Chessboard.h"
#include "GameLogic/BoardView/GameWidget_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"

namespace bench {

std::optional<BoardMove> pickMove(const GameWidget_Chessboard& board, GameModel_Chessboard& model)
{
    if (!board.isPlayerOperatingMode() || board.getGameStatus() != 0)
        return std::nullopt;
    if (model.m_vTips.empty() && !model.findCanRemove())
        return std::nullopt;
    // A tip is its direction, then the moving piece's cell.
    const auto& tip = model.m_vTips[std::size_t(MGF_Helper::rndInt(0, int(model.m_vTips.size()) - 1))];
    static constexpr int kSteps[5][2] = {{0, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    return BoardMove{tip[1], tip[2], kSteps[tip[0]][0], kSteps[tip[0]][1]};
}

} // namespace bench
