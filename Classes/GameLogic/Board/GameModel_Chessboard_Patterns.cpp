/*
 * Raises the counts of pieces around removed runs and marks pieces for removal by line, area or
 * type. applyShape picks the calculate_removePiece_line function that fits a run, and these work
 * cell by cell. The piece_remove functions empty nothing themselves: they set m_bWillRemove and
 * append x and y to m_vSilentRemove, and piece_remove_allWillRemovePiece later empties marked
 * cells.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardRandom.h"

#include <algorithm>

namespace {

constexpr int kRiseDraws = 16;
constexpr int kRiseTwoBelow = 8;
// The limits add up: draws 0 to 7 give 2, 8 to 12 give 3 and 13 to 15 give 4.
constexpr int kRiseThreeBelow = 13;

/// The count rise of a cell on the far arms of a small crossing: 2, 3 or 4, with chances 8, 5 and 3 in 16.
int rndAddCount()
{
    const int draw = MGF_Helper::rndInt(0, kRiseDraws - 1);
    return draw < kRiseTwoBelow ? 2 : draw < kRiseThreeBelow ? 3 : 4;
}

} // namespace

// A cell that is not free is passed over without notice.
void GameModel_Chessboard::addCountAt(int x, int y, int n)
{
    if (isFreeAt(x, y))
        getItemInfo(x, y)->addCount(n);
}

// Raises the cells bordering the row run, not the run itself; corners are left out. Without a row
// run nothing happens.
void GameModel_Chessboard::calculate_removePiece_line_horizontal(const GameModel_PieceRemove& group, int n)
{
    if (!group.hasRowRun())
        return;
    const int y = group.y;
    for (int x = group.colFirst; x <= group.colLast; ++x) {
        if (y < m_nRows - 1)
            addCountAt(x, y + 1, n);
        if (y > 0)
            addCountAt(x, y - 1, n);
    }
    if (group.colFirst > 0)
        addCountAt(group.colFirst - 1, y, n);
    if (group.colLast < m_nCols - 1)
        addCountAt(group.colLast + 1, y, n);
}

void GameModel_Chessboard::calculate_removePiece_line_vertical(const GameModel_PieceRemove& group, int n)
{
    if (!group.hasColumnRun())
        return;
    const int x = group.x;
    for (int y = group.rowFirst; y <= group.rowLast; ++y) {
        if (x < m_nCols - 1)
            addCountAt(x + 1, y, n);
        if (x > 0)
            addCountAt(x - 1, y, n);
    }
    if (group.rowFirst > 0)
        addCountAt(x, group.rowFirst - 1, n);
    if (group.rowLast < m_nRows - 1)
        addCountAt(x, group.rowLast + 1, n);
}

// Raises the cells along both arms but not those beyond their ends, which the two callers treat
// differently.
void GameModel_Chessboard::crossSides(const GameModel_PieceRemove& group, int n)
{
    const int x = group.x;
    const int y = group.y;
    if (group.hasRowRun()) {
        for (int c = group.colFirst; c <= group.colLast; ++c) {
            // Above and below the crossing lies the column arm or its end, not a side cell.
            if (c == x)
                continue;
            if (y < m_nRows - 1)
                addCountAt(c, y + 1, n);
            if (y > 0)
                addCountAt(c, y - 1, n);
        }
    }
    if (group.hasColumnRun()) {
        for (int r = group.rowFirst; r <= group.rowLast; ++r) {
            // The row loop deals with the corners of the crossing. With the crossing at (4, 4) and
            // arms from 3 to 5 it raises (3, 3), (3, 5), (5, 3) and (5, 5), and rows 3 and 5 here
            // would raise the same four again.
            if (r >= y - 1 && r <= y + 1)
                continue;
            if (x < m_nCols - 1)
                addCountAt(x + 1, r, n);
            if (x > 0)
                addCountAt(x - 1, r, n);
        }
    }
}

// Needs both runs: a missing one is stored as 0 to 0, and the cells taken for its ends would be
// wrong.
void GameModel_Chessboard::calculate_removePiece_line_cross(const GameModel_PieceRemove& group, int n)
{
    crossSides(group, n);
    const int x = group.x;
    const int y = group.y;
    if (group.colFirst > 0)
        addCountAt(group.colFirst - 1, y, n);
    if (group.colLast < m_nCols - 1)
        addCountAt(group.colLast + 1, y, n);
    if (group.rowFirst > 0)
        addCountAt(x, group.rowFirst - 1, n);
    if (group.rowLast < m_nRows - 1)
        addCountAt(x, group.rowLast + 1, n);
}

// The unnamed int only tells this overload apart. The rise beyond the ends runs on to the edges:
// with a row run over 3 to 5 of nine columns, columns 0 to 2 and 6 to 8 rise, each cell by its own
// draw.
void GameModel_Chessboard::calculate_removePiece_line_cross(const GameModel_PieceRemove& group, int n, int)
{
    crossSides(group, n);
    const int x = group.x;
    const int y = group.y;
    const auto far = [&](int cx, int cy) {
        if (isFreeAt(cx, cy))
            getItemInfo(cx, cy)->addCount(rndAddCount());
    };
    for (int c = 0; c < group.colFirst; ++c)
        far(c, y);
    for (int c = group.colLast + 1; c < m_nCols; ++c)
        far(c, y);
    for (int r = 0; r < group.rowFirst; ++r)
        far(x, r);
    for (int r = group.rowLast + 1; r < m_nRows; ++r)
        far(x, r);
}

void GameModel_Chessboard::piece_remove_one(int x, int y)
{
    if (!onBoard(x, y))
        return;
    GameModel_ChessItemInfo& piece = *getItemInfo(x, y);
    const bool hit = !piece.m_bWillRemove && piece.canTractor() && getRuleInfo(x, y)->isFree();
    if (hit || piece.BombCanCollect()) {
        piece.m_bWillRemove = 1;
        m_vSilentRemove.insert(m_vSilentRemove.end(), {uint8_t(x), uint8_t(y)});
    }
}

// The suffix gives the direction of the sweep; the argument is the row.
void GameModel_Chessboard::piece_remove_oneLine_x(int y)
{
    for (int x = 0; x < m_nCols; ++x)
        piece_remove_one(x, y);
}

void GameModel_Chessboard::piece_remove_oneLine_y(int x)
{
    for (int y = 0; y < m_nRows; ++y)
        piece_remove_one(x, y);
}

// A square of side 2r + 1, cut off at the edge: r = 1 takes in nine cells mid-board and four in a
// corner.
void GameModel_Chessboard::piece_remove_oneArea(int x, int y, int r)
{
    for (int row = std::max(0, y - r); row <= std::min(m_nRows - 1, y + r); ++row)
        for (int col = std::max(0, x - r); col <= std::min(m_nCols - 1, x + r); ++col)
            piece_remove_one(col, row);
}

// Goes by type alone, so the stage may differ. Pieces already marked are not listed again, and
// those on cells that are not free stay.
void GameModel_Chessboard::piece_remove_allOfOneType(int type)
{
    for (int y = 0; y < m_nRows; ++y) {
        for (int x = 0; x < m_nCols; ++x) {
            GameModel_ChessItemInfo& piece = *getItemInfo(x, y);
            if (!piece.m_bWillRemove && piece.m_nType == type && getRuleInfo(x, y)->isFree()) {
                piece.m_bWillRemove = 1;
                m_vSilentRemove.insert(m_vSilentRemove.end(), {uint8_t(x), uint8_t(y)});
            }
        }
    }
}

void GameModel_Chessboard::piece_remove_allOfOneType(int x, int y)
{
    if (onBoard(x, y))
        piece_remove_allOfOneType(getItemInfo(x, y)->m_nType);
}

void GameModel_Chessboard::piece_remove_allOfOneTypeEx(int x, int y)
{
    if (!onBoard(x, y))
        return;
    const int type = getItemInfo(x, y)->m_nType;
    const auto take = [&](int c, int r) {
        if (!onBoard(c, r))
            return;
        GameModel_ChessItemInfo& piece = *getItemInfo(c, r);
        // The sweeps overlap, and the flag keeps a cell from being listed twice.
        if (!piece.m_bWillRemove && piece.m_nType == type && getRuleInfo(c, r)->isFree()) {
            piece.m_bWillRemove = 1;
            m_vSilentRemove.insert(m_vSilentRemove.end(), {uint8_t(c), uint8_t(r)});
        }
    };
    // Four sweeps from the corners inward, so that the hunter's animation closes in on the middle.
    const int w = m_nCols, h = m_nRows, hw = w / 2, hh = h / 2;
    for (int c = 0; c <= hw - 1; ++c)
        for (int r = 0; r <= hh - c - 1; ++r)
            take(c, r);
    for (int c = w - 1; c >= hw + 1; --c)
        for (int r = 0; r <= hh + (w - 1 - c) - 1; ++r)
            take(c, r);
    for (int c = hw; c >= 0; --c)
        for (int r = hw - c; r <= h - 1; ++r)
            take(c, r);
    for (int c = hw; c <= w - 1; ++c)
        for (int r = h - 1; r >= h - 1 - hw; --r)
            take(c, r);
}

// The match is by type and stage, and a goal that is already reached still counts.
void GameModel_Chessboard::piece_plusOneCountWithCollection()
{
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        if (piece.canMove() && ruleAt(i)->isFree() && matchingGoal(piece) >= 0)
            piece.addCount(1);
    }
}

void GameModel_Chessboard::piece_plusCount(int x, int y, int n)
{
    addCountAt(x, y, n);
}

// Unlike the overload with x and y, this one also wants the piece to be movable. An index outside
// the board is ignored.
void GameModel_Chessboard::piece_plusCount(int index, int n)
{
    if (index >= 0 && index < cellCount() && itemAt(index)->canMove() && ruleAt(index)->isFree())
        itemAt(index)->addCount(n);
}
