/*
 * Answers which pieces may move, match or trade places, and carries piece data between cells.
 * Matching rests on IsSame, which canRemove applies outward from a cell along its row and column.
 * The functions that move or swap pieces ask no game rule, so tests such as canMove belong before
 * them.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include <algorithm>

// Up raises y, so row 0 is at the bottom. A step over the edge or an unknown direction gives the
// start cell back: from column 8 of 9, Right stays at 8.
void GameModel_Chessboard::getMovetoXY(int x, int y, int direction, int& outX, int& outY) const
{
    outX = x;
    outY = y;
    switch (direction) {
    case MoveDirection::Up: outY = std::min(y + 1, m_nRows - 1); break;
    case MoveDirection::Right: outX = std::min(x + 1, m_nCols - 1); break;
    case MoveDirection::Down: outY = std::max(y - 1, 0); break;
    case MoveDirection::Left: outX = std::max(x - 1, 0); break;
    default: break;
    }
}

bool GameModel_Chessboard::canRemove(int x, int y)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    int left = x;
    while (left - 1 >= 0 && IsSame(piece, left - 1, y))
        --left;
    int right = x;
    while (right + 1 < m_nCols && IsSame(piece, right + 1, y))
        ++right;
    // Two steps between the ends mean three equal pieces, for example columns 2 to 4.
    if (right - left >= 2)
        return true;
    int down = y;
    while (down - 1 >= 0 && IsSame(piece, x, down - 1))
        --down;
    int up = y;
    while (up + 1 < m_nRows && IsSame(piece, x, up + 1))
        ++up;
    return up - down >= 2;
}

bool GameModel_Chessboard::IsSame(const GameModel_ChessItemInfo* piece, int x, int y)
{
    const GameModel_ChessItemInfo* other = getItemInfo(x, y);
    return piece && other && getRuleInfo(x, y)->canPlace() && !other->isNull() && other->isSame(*piece);
}

bool GameModel_Chessboard::piece_canMove(int x, int y)
{
    // As unsigned, a negative number becomes a huge one and fails the bound test below.
    const unsigned index = unsigned(x + y * m_nCols);
    return index < m_vItems.size() && ruleAt(int(index))->isFree() && itemAt(int(index))->canMove();
}

bool GameModel_Chessboard::canMove(int x, int y)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    return piece && getRuleInfo(x, y)->isFree() && piece->canMove();
}

// Differs from canMove in asking canPlace of the cell instead of isFree.
bool GameModel_Chessboard::canMoveEx(int x, int y)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    return piece && getRuleInfo(x, y)->canPlace() && piece->canMove();
}

// piece must not be null. A piece of the same kind is refused, as swapping equals would change
// nothing.
bool GameModel_Chessboard::canSwapByReset(const GameModel_ChessItemInfo* piece, int x, int y)
{
    const GameModel_ChessRuleInfo* cell = getRuleInfo(x, y);
    const GameModel_ChessItemInfo* other = getItemInfo(x, y);
    return other && cell->canPlace() && !cell->m_bCombLocked && !other->isNull() && !other->isSame(*piece) &&
           !other->isResetFixed();
}

void GameModel_Chessboard::piece_info_moveto(const GameModel_ChessItemInfo& piece, int x, int y)
{
    if (GameModel_ChessItemInfo* target = getItemInfo(x, y))
        *target = piece;
}

void GameModel_Chessboard::piece_info_moveto(int x1, int y1, int x2, int y2)
{
    GameModel_ChessItemInfo* source = getItemInfo(x1, y1);
    GameModel_ChessItemInfo* target = getItemInfo(x2, y2);
    if (!source || !target)
        return;
    *target = *source;
    // Only the type is cleared; the other old data stays in the source. The two cells must differ,
    // or the piece would be emptied where it stands.
    source->m_nType = PieceType::Empty;
}

// newIndex 0 moves a piece already on the board. From 1 on it picks from m_vNewItems, counted the
// way piece_builder returns it.
void GameModel_Chessboard::piece_info_moveto(const GameModel_PieceDrop& drop)
{
    if (drop.newIndex == 0) {
        piece_info_moveto(drop.fromX, drop.fromY, drop.toX, drop.toY);
        return;
    }
    const size_t index = size_t(drop.newIndex - 1);
    if (drop.newIndex > 0 && index < m_vNewItems.size())
        piece_info_moveto(m_vNewItems[index], drop.toX, drop.toY);
}

void GameModel_Chessboard::piece_info_swap(int x1, int y1, int x2, int y2)
{
    GameModel_ChessItemInfo* a = getItemInfo(x1, y1);
    GameModel_ChessItemInfo* b = getItemInfo(x2, y2);
    if (a && b)
        std::swap(*a, *b);
}

void GameModel_Chessboard::piece_setTipsArea(int x, int y, int w, int h)
{
    const auto outside = [&](const Bytes& tip) {
        // Entry 0 is no coordinate; the x, y pairs start at 1.
        for (size_t i = 1; i + 1 < tip.size(); i += 2) {
            const int px = tip[i];
            const int py = tip[i + 1];
            // Both ends count, so x = 3 and w = 2 allow columns 3 to 5. One cell outside is enough
            // to drop the tip.
            if (px < x || px > x + w || py < y || py > y + h)
                return true;
        }
        return false;
    };
    std::erase_if(m_vTips, outside);
}
