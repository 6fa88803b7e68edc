/*
 * Measures the runs to remove, decides what each shape sets off and settles the goals.
 * getRemoveInfo finds the runs through a cell, checkFusionRemoveInfo lets anchors fuse,
 * calculate_removePiece marks pieces and applies the shapes, and piece_remove_allWillRemovePiece
 * empties marked cells and credits the goals. Fusion has to come before the marking, which reads
 * fusionType. The steps share m_vRemoveInfo and the flags on the pieces.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/GameModel_ChessItemLogic.h"

namespace {

constexpr int kLongRun = 4; ///< a span of four steps: five pieces or more
constexpr int kRunOfFour = 3;
constexpr int kRunOfThree = 2;
constexpr int kRiseByFour = 2;

} // namespace

// Gives the first goal with the same type and stage, or -1. Of two equal goals only the first is
// found.
int GameModel_Chessboard::matchingGoal(const GameModel_ChessItemInfo& piece) const
{
    for (size_t i = 0; i < m_vGoals.size(); ++i)
        if (m_vGoals[i].type == piece.m_nType && m_vGoals[i].subType == piece.m_nStage)
            return int(i);
    return -1;
}

// Pollution, a running countdown or the bomb flag rules a piece out unless BombCanCollect holds; a
// sky lock does so in any case.
bool GameModel_Chessboard::isCollectable(int x, int y)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    if (!piece || getRuleInfo(x, y)->isLockSky())
        return false;
    const bool bomb = piece->getBoomCountdown() >= 0 || piece->m_bBomb;
    return (!piece->isPollute() && !bomb) || piece->BombCanCollect();
}

void GameModel_Chessboard::calculate_removePiece()
{
    // Old deltas would show up in m_vCountRise again, and old marks would remove pieces that
    // matched nothing. A piece that cannot move keeps its mark.
    for (auto& piece : m_vItems) {
        piece.m_nCountDelta = 0;
        if (piece.canMove())
            piece.m_bWillRemove = 0;
    }
    piece_setGoalStatus_allPiece();
    for (const GameModel_PieceRemove& group : m_vRemoveInfo) {
        const auto mark = [&](int x, int y) {
            if (!getRuleInfo(x, y)->isLockSky())
                getItemInfo(x, y)->m_bWillRemove = 1;
        };
        if (group.hasRowRun())
            for (int x = group.colFirst; x <= group.colLast; ++x)
                mark(x, group.y);
        if (group.hasColumnRun())
            for (int y = group.rowFirst; y <= group.rowLast; ++y)
                mark(group.x, y);
        // The fused piece stays on the anchor cell, so the mark its run has just set is taken
        // back, unless isFusionEnd holds.
        GameModel_ChessItemInfo* anchor = getItemInfo(group.x, group.y);
        if (group.fusionType != 0 && !GameModel_ChessItemLogic::isFusionEnd(anchor))
            anchor->m_bWillRemove = 0;
    }
    // Runs after the marks of all groups are set, because the removal by type skips marked pieces.
    for (const GameModel_PieceRemove& group : m_vRemoveInfo)
        applyShape(group);
    m_vCountRise.clear();
    for (int i = 0; i < cellCount(); ++i) {
        if (itemAt(i)->canMove() && itemAt(i)->m_nCountDelta == GameModel_ChessItemInfo::kCountUp) {
            m_vCountRise.push_back(uint8_t(i % m_nCols));
            m_vCountRise.push_back(uint8_t(i / m_nCols));
        }
    }
}

// A span is one less than the number of pieces. A straight run of three raises its surroundings by
// 1, one of four by 2, and one of five or more by 1 with a removal by type on top. A crossing with
// both spans below 4, such as 2 and 2, gets random rises out to the edges; a longer one gets the
// removal by type instead.
void GameModel_Chessboard::applyShape(const GameModel_PieceRemove& group)
{
    const int dx = group.colLast - group.colFirst;
    const int dy = group.rowLast - group.rowFirst;
    // A missing run is stored as 0 to 0 and has span 0, so this branch takes the straight runs.
    if (dx == 0 || dy == 0) {
        if (dx < kRunOfThree) {
            if (dy == kRunOfThree || dy >= kLongRun)
                calculate_removePiece_line_vertical(group, 1);
            else if (dy == kRunOfFour)
                calculate_removePiece_line_vertical(group, kRiseByFour);
            if (dy >= kLongRun)
                oneTypeRemoval(group, false, true);
            return;
        }
        calculate_removePiece_line_horizontal(group, dx == kRunOfFour ? kRiseByFour : 1);
        if (dx >= kLongRun)
            oneTypeRemoval(group, true, false);
        return;
    }
    if (dx < kLongRun && dy < kLongRun) {
        calculate_removePiece_line_cross(group, 1, 0);
        return;
    }
    calculate_removePiece_line_cross(group, 1);
    oneTypeRemoval(group, true, true);
}

// One polluted piece in a checked run, or an anchor that is no general item, cancels the removal.
void GameModel_Chessboard::oneTypeRemoval(const GameModel_PieceRemove& group, bool rowRun, bool columnRun)
{
    if (!getItemInfo(group.x, group.y)->isGeneralItem())
        return;
    if (rowRun)
        for (int x = group.colFirst; x <= group.colLast; ++x)
            if (isPollution(x, group.y))
                return;
    if (columnRun)
        for (int y = group.rowFirst; y <= group.rowLast; ++y)
            if (isPollution(group.x, y))
                return;
    piece_remove_allOfOneType(group.x, group.y);
}

// The caller sets x and y; the four limits are filled in here. A run shorter than three stays 0 to
// 0, which cannot be mistaken for a real one, since that ends at least two steps after its start.
// One call may find a row run and a column run.
bool GameModel_Chessboard::getRemoveInfo(GameModel_PieceRemove& group)
{
    const int x = group.x;
    const int y = group.y;
    const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
    group.colFirst = group.colLast = group.rowFirst = group.rowLast = 0;
    int first = x, last = x;
    while (first - 1 >= 0 && IsSame(piece, first - 1, y))
        --first;
    while (last + 1 < m_nCols && IsSame(piece, last + 1, y))
        ++last;
    bool found = false;
    if (last >= first + 2) {
        group.colFirst = uint8_t(first);
        group.colLast = uint8_t(last);
        found = true;
    }
    first = last = y;
    while (first - 1 >= 0 && IsSame(piece, x, first - 1))
        --first;
    while (last + 1 < m_nRows && IsSame(piece, x, last + 1))
        ++last;
    if (last >= first + 2) {
        group.rowFirst = uint8_t(first);
        group.rowLast = uint8_t(last);
        found = true;
    }
    return found;
}

void GameModel_Chessboard::checkFusionRemoveInfo()
{
    for (GameModel_PieceRemove& group : m_vRemoveInfo) {
        GameModel_ChessItemInfo* anchor = getItemInfo(group.x, group.y);
        if (anchor->canFusion()) {
            // Changes the anchor itself, so the type and stage copied below are those after the
            // fusion.
            anchor->fusion();
            group.fusionType = anchor->m_nType;
            group.fusionStage = anchor->m_nStage;
        } else {
            group.fusionType = 0;
        }
    }
}

// The slot is the goal's index plus 1, so no match gives -1 + 1 = 0. On the early return the old
// slot stays.
void GameModel_Chessboard::piece_setGoalStatus_piece(GameModel_ChessItemInfo& piece)
{
    const bool bomb = piece.getBoomCountdown() >= 0 || piece.m_bBomb;
    if (piece.isNull() || (bomb && !piece.BombCanCollect()))
        return;
    piece.m_nGoalSlot = uint8_t(matchingGoal(piece) + 1);
}

void GameModel_Chessboard::piece_setGoalStatus_allPiece()
{
    for (auto& piece : m_vItems)
        piece_setGoalStatus_piece(piece);
}

// Clears the slot of every piece; only marked, collectable ones can get a new one.
void GameModel_Chessboard::piece_setGoalStatus_allWillRemovePieceEx()
{
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        piece.m_nGoalSlot = 0;
        if (piece.m_bWillRemove && isCollectable(i % m_nCols, i / m_nCols))
            piece.m_nGoalSlot = uint8_t(matchingGoal(piece) + 1);
    }
}

// Sets no goal slot: it calls unlockSky on locked cells whose piece is marked.
void GameModel_Chessboard::piece_setGoalStatus_allWillRemovePiece()
{
    for (int i = 0; i < cellCount(); ++i)
        if (itemAt(i)->m_bWillRemove && ruleAt(i)->isLockSky())
            ruleAt(i)->unlockSky();
}

// Takes in unmarked pieces too, unlike piece_setGoalStatus_allWillRemovePieceEx.
void GameModel_Chessboard::piece_setGoalStatus_silentRemovePiece()
{
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        piece.m_nGoalSlot = 0;
        if (isCollectable(i % m_nCols, i / m_nCols))
            piece.m_nGoalSlot = uint8_t(matchingGoal(piece) + 1);
    }
}

// cells holds x, y pairs; pieces not listed keep their slots.
void GameModel_Chessboard::piece_setGoalStatus_silentRemovePieceEx(const Bytes& cells)
{
    for (size_t i = 0; i + 1 < cells.size(); i += 2) {
        if (!onBoard(cells[i], cells[i + 1]))
            continue;
        GameModel_ChessItemInfo& piece = *getItemInfo(cells[i], cells[i + 1]);
        piece.m_nGoalSlot = 0;
        if (isCollectable(cells[i], cells[i + 1]))
            piece.m_nGoalSlot = uint8_t(matchingGoal(piece) + 1);
    }
}

void GameModel_Chessboard::piece_remove_allWillRemovePiece()
{
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        if (!piece.m_bWillRemove)
            continue;
        // A sky lock takes the hit in place of the piece, which stays and earns nothing this time.
        if (ruleAt(i)->isLockSky()) {
            ruleAt(i)->unlockSky();
            continue;
        }
        // Has to be looked up before the type is cleared below, as matchingGoal compares types.
        const int goal = isCollectable(i % m_nCols, i / m_nCols) ? matchingGoal(piece) : -1;
        if (goal >= 0) {
            const int count = piece.getCount();
            // A piece with count 3 adds 3 to the goal, to m_nLastHit and to m_nCombo, but 1 to
            // m_nMovePieces. The amount done is not capped at the required one.
            m_vGoals[size_t(goal)].done = uint16_t(m_vGoals[size_t(goal)].done + count);
            ++m_nMovePieces;
            m_nLastHit = uint16_t(m_nLastHit + count);
            piece.m_nGoalSlot = uint8_t(goal + 1);
            m_nCombo += uint32_t(count);
        }
        // Reached also by pieces that count for no goal. Only the type changes, so m_nGoalSlot can
        // still be read afterwards.
        piece.m_nType = PieceType::Empty;
    }
}
