/*
 * Makes the pieces that refill the board and tests where a piece can fall. piece_builder tries its
 * sources in a fixed order: the drop rule list, the keep-goal list, the drop rates and at last a
 * random fruit. The finished piece waits in m_vNewItems until a drop names its number.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardRandom.h"

namespace {

constexpr uint32_t kKeepGoalChance = 79; ///< a draw mod 100 above this looks at the keep-goal list: 20 %
constexpr uint32_t kPercent = 100;
constexpr uint32_t kKeepGoalTake = 90;
constexpr uint8_t kPathEmpty = 4;
constexpr uint8_t kPathFull = 1;

} // namespace

// Counts pieces on the board only, not those still waiting in m_vNewItems.
int GameModel_Chessboard::countMovable(int type, int stage)
{
    int count = 0;
    for (const auto& piece : m_vItems)
        count += piece.m_nType == type && piece.m_nStage == stage && piece.canMove();
    return count;
}

// Returns the piece's number counted from 1, because 0 in a drop's newIndex stands for a piece
// already on the board.
int GameModel_Chessboard::piece_builder()
{
    GameModel_ChessItemInfo piece;
    piece.m_nType = PieceType::Random;
    if (m_vDropRule.size() >= 2) {
        piece.m_nType = m_vDropRule[0];
        piece.m_nStage = m_vDropRule[1];
        m_vDropRule.erase(m_vDropRule.begin(), m_vDropRule.begin() + 2);
    } else {
        if (!m_vKeepGoal.empty() && boardDraw() % kPercent > kKeepGoalChance) {
            for (size_t i = 0; i + 2 < m_vKeepGoal.size(); i += 3) {
                // To keep 3 with 1 on the board, 2 are missing. The draw may still pass over a
                // missing entry, and the next one then gets its chance.
                const int missing = m_vKeepGoal[i + 2] - countMovable(m_vKeepGoal[i], m_vKeepGoal[i + 1]);
                if (missing > 0 && MGF_Helper::rndRate(kKeepGoalTake, kPercent)) {
                    piece.m_nType = m_vKeepGoal[i];
                    piece.m_nStage = m_vKeepGoal[i + 1];
                    break;
                }
            }
        }
        if (piece.m_nType == PieceType::Random && !drawByRate(piece.m_nType, piece.m_nStage)) {
            // A level with nothing left to drop still gets fruit, never an undrawn piece.
            piece.m_nType = uint8_t(MGF_Helper::rndInt(PieceType::FruitFirst, PieceType::FruitLast));
        }
    }
    piece.m_nCount = 1;
    piece.setBombStatus(isHarvestMode() != 0);
    m_vNewItems.push_back(piece);
    return int(m_vNewItems.size());
}

// True when an empty cell lies somewhere straight below. Filled cells in between do not matter,
// but one that is not free ends the search.
bool GameModel_Chessboard::piece_auotPlumbDrop(int x, int y)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    if (!piece || piece->isNull() || !getRuleInfo(x, y)->isFree())
        return false;
    for (int row = y - 1; row >= 0; --row) {
        if (!getRuleInfo(x, row)->isFree())
            return false;
        if (getItemInfo(x, row)->isNull())
            return true;
    }
    return false;
}

// path holds x, y pairs, of which only the last is marked.
void GameModel_Chessboard::piece_findPath(const Bytes& path)
{
    if (path.size() < 2)
        return;
    const int x = path[path.size() - 2];
    const int y = path[path.size() - 1];
    if (isFreeAt(x, y))
        getRuleInfo(x, y)->m_nPath = getItemInfo(x, y)->isNull() ? kPathEmpty : kPathFull;
}
