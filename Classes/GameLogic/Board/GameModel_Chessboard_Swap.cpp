/*
 * Carries out a swap and reports which effect it had. hasRemoveByMove swaps first, so the tests
 * after it see the pieces in their new places. It tries fusion, boom, super tractor and air drop
 * before ordinary matches, and the first that applies ends the move. Silently removed cells gather
 * as x, y pairs in m_vSilentRemove, match groups in m_vRemoveInfo.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardRandom.h"

#include <algorithm>

namespace {

constexpr int kBoomRadius = 2;
constexpr int kBoomCountRise = 2;
constexpr int kAirDropChanges = 6;
constexpr int kAirDropSpareRows = 2; ///< the two top rows never change in an air drop

bool isFusionPartner(const GameModel_ChessItemInfo& piece)
{
    return piece.m_nType == PieceType::FusionPartner && piece.m_nStage == 0 && !piece.m_bBomb;
}

} // namespace

bool GameModel_Chessboard::canSwap(int x, int y, int direction)
{
    int tx = 0, ty = 0;
    getMovetoXY(x, y, direction, tx, ty);
    return canMove(x, y) && canMove(tx, ty);
}

// The count of used steps is left alone, which lets hasRemoveByMove raise it just before this
// call.
void GameModel_Chessboard::clearPlayerStepInfo()
{
    m_nCombo = 0;
    m_nMovePieces = 0;
    m_nLastHit = 0;
    m_vRemoveInfo.clear();
}

void GameModel_Chessboard::piece_remove_one_silent(int x, int y)
{
    if (GameModel_ChessItemInfo* piece = getItemInfo(x, y)) {
        piece->m_bWillRemove = 1;
        m_vSilentRemove.insert(m_vSilentRemove.end(), {uint8_t(x), uint8_t(y)});
    }
}

int GameModel_Chessboard::hasRemoveByMove(int x, int y, int direction)
{
    int tx = 0, ty = 0;
    getMovetoXY(x, y, direction, tx, ty);
    ++m_nUsedSteps;
    clearPlayerStepInfo();
    piece_info_swap(x, y, tx, ty);
    if (doFusionBySwap(x, y, tx, ty)) {
        piece_remove_one_silent(x, y);
        piece_remove_one_silent(tx, ty);
        return SwapResult::Fusion;
    }
    if (doBoomBySwap(x, y, tx, ty)) {
        // The square is at most five by five and is cut at the edges: a boom landing at column 0
        // covers columns 0 to 2. Without the clamp getItemInfo would be asked for cells off the
        // board.
        for (int cx = std::max(0, tx - kBoomRadius); cx <= std::min(m_nCols - 1, tx + kBoomRadius); ++cx) {
            for (int cy = std::max(0, ty - kBoomRadius); cy <= std::min(m_nRows - 1, ty + kBoomRadius); ++cy) {
                GameModel_ChessItemInfo* piece = getItemInfo(cx, cy);
                if (piece->canTractor() && !getRuleInfo(cx, cy)->isLockSky()) {
                    piece->addCount(kBoomCountRise);
                    piece_remove_one_silent(cx, cy);
                }
            }
        }
        // The boom piece is marked here on its own, whatever the tests in the loop made of its
        // cell.
        piece_remove_one_silent(tx, ty);
        return SwapResult::Boom;
    }
    if (doSuperTractorBySwap(tx, ty, direction)) {
        piece_remove_one_silent(tx, ty);
        superTractorBand(tx, ty, direction);
        return SwapResult::SuperTractor;
    }
    if (doAirDropBySwap(x, y, tx, ty))
        return SwapResult::AirDrop;
    // Either piece may complete a line where it lands, so both ends are tried, the starting cell
    // first.
    for (const auto& [ax, ay] : {std::pair{x, y}, std::pair{tx, ty}}) {
        GameModel_PieceRemove group;
        group.x = uint8_t(ax);
        group.y = uint8_t(ay);
        if (getRemoveInfo(group))
            m_vRemoveInfo.push_back(group);
    }
    if (m_vRemoveInfo.empty()) {
        // Without an effect or a match the step and the swap are taken back, but the combo and hit
        // figures cleared above stay at zero.
        --m_nUsedSteps;
        piece_info_swap(x, y, tx, ty);
        return SwapResult::Nothing;
    }
    piece_check_byLand();
    checkFusionRemoveInfo();
    // The loop holds references into m_vRemoveInfo, so the called method must not add or drop
    // groups there.
    for (const GameModel_PieceRemove& group : m_vRemoveInfo)
        piece_removeInfo_check_canPollute(group);
    return SwapResult::Match;
}

// The band is three lines wide, centred on the landing cell, and runs the whole length of the
// board rather than starting at that cell. Up and Left go from the highest index down to 0, the
// others from 0 up. A move to the right landing in row 0 of an eight-column board takes rows 0 and
// 1, sixteen cells.
void GameModel_Chessboard::superTractorBand(int tx, int ty, int direction)
{
    const bool vertical = direction == MoveDirection::Up || direction == MoveDirection::Down;
    const int centre = vertical ? tx : ty;
    const int across = vertical ? m_nCols : m_nRows;
    const int along = vertical ? m_nRows : m_nCols;
    const bool reverse = direction == MoveDirection::Up || direction == MoveDirection::Left;
    for (int i = 0; i < along; ++i) {
        const int a = reverse ? along - 1 - i : i;
        for (int b = std::max(0, centre - 1); b <= std::min(across - 1, centre + 1); ++b) {
            if (vertical)
                piece_remove_one(b, a);
            else
                piece_remove_one(a, b);
        }
    }
}

int GameModel_Chessboard::doFusionBySwap(int x, int y, int tx, int ty)
{
    m_vFertilized.clear();
    const GameModel_ChessItemInfo& a = *getItemInfo(x, y);
    const GameModel_ChessItemInfo& b = *getItemInfo(tx, ty);
    int cx = 0, cy = 0;
    if (a.m_nType == PieceType::Fusion && isFusionPartner(b)) {
        cx = x;
        cy = y;
    } else if (b.m_nType == PieceType::Fusion && isFusionPartner(a)) {
        cx = tx;
        cy = ty;
    } else {
        return 0;
    }
    const auto visit = [&](int vx, int vy) {
        GameModel_ChessRuleInfo* cell = getRuleInfo(vx, vy);
        // Land that is already fertile is left out of m_vFertilized, so the list names just the
        // cells this swap changed. At corner (0, 0) that is at most three cells.
        if (cell->isFertilizeLand())
            return;
        cell->power_fertilize();
        m_vFertilized.insert(m_vFertilized.end(), {uint8_t(vx), uint8_t(vy)});
    };
    visit(cx, cy);
    if (cx > 0)
        visit(cx - 1, cy);
    if (cy > 0)
        visit(cx, cy - 1);
    if (cx < m_nCols - 1)
        visit(cx + 1, cy);
    if (cy < m_nRows - 1)
        visit(cx, cy + 1);
    return 1;
}

// Looks at the landing cell alone. A boom that was pushed back to the starting cell by another
// piece does not go off.
int GameModel_Chessboard::doBoomBySwap(int, int, int tx, int ty)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(tx, ty);
    return piece && piece->m_nType == PieceType::Boom ? 1 : 0;
}

int GameModel_Chessboard::doSuperTractorBySwap(int tx, int ty, int)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(tx, ty);
    return piece && piece->m_nType == PieceType::SuperTractor ? 1 : 0;
}

int GameModel_Chessboard::doAirDropBySwap(int x, int y, int tx, int ty)
{
    m_vAirDrop.clear();
    const GameModel_ChessItemInfo& a = *getItemInfo(x, y);
    const GameModel_ChessItemInfo& b = *getItemInfo(tx, ty);
    int fruit = 0;
    if (a.m_nType == PieceType::AirDrop && b.canTractor()) {
        fruit = b.m_nType;
        piece_remove_one_silent(x, y);
    } else if (b.m_nType == PieceType::AirDrop && a.canTractor()) {
        fruit = a.m_nType;
        piece_remove_one_silent(tx, ty);
    } else {
        return 0;
    }
    // Indices run row by row from y 0, so cutting the range spares the highest rows. Nine rows of
    // eight give 56 cells, and rows 7 and 8 are out of reach.
    const int cells = (m_nRows - kAirDropSpareRows) * m_nCols;
    if (cells <= 0)
        return 1;
    const uint32_t step = MGF_Helper::prime_maxInRange(uint32_t(cells));
    uint32_t pos = step;
    int changed = 0;
    for (uint32_t i = 0; changed < kAirDropChanges && i < uint32_t(cells); ++i) {
        pos = (pos + step + i) % uint32_t(cells);
        GameModel_ChessItemInfo& piece = *itemAt(int(pos));
        // A changed piece now has the fruit's type, so if the walk comes back to its cell it is
        // skipped and not counted again.
        if (!ruleAt(int(pos))->isFree() || !piece.canTractor() || piece.m_nType == fruit)
            continue;
        piece.m_nType = uint8_t(fruit);
        piece.m_nStage = 0;
        piece.m_nCount = 1;
        piece.m_bBomb = 0;
        piece.setBoomCountdown(-1);
        // This list holds one board index per cell, not an x, y pair as m_vSilentRemove does.
        m_vAirDrop.push_back(uint8_t(pos));
        ++changed;
    }
    return 1;
}
