/*
 * Builds a level's first board and rearranges pieces so that no ready match is left standing.
 * chessboard_init_comb runs fillOnce from a saved copy of the level until a try reports success;
 * each try places the chosen boosters, draws pieces for the random cells and has chessboard_comb
 * swap pieces out of matches. The drawn pieces travel in a byte list of type, stage pairs that is
 * dealt out in cell order. Land effects and piece counts are settled last, on the finished layout.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardHost.h"
#include "GameLogic/Board/BoardRandom.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// A layout that offers no move keeps getting redrawn; past this many tries the level data is at fault.
constexpr int kFillAttempts = 64;
constexpr int kCombPassesMax = 16;
// Failure codes are negative so that they cannot be confused with a pass count, which starts at 1.
constexpr int kCombStuck = -33;
constexpr int kCombEndless = -17;
constexpr int kHarvestBonusPieces = 5;
constexpr int kGrassCount = 3;

} // namespace

void GameModel_Chessboard::chessboard_init_comb()
{
    // Each try starts from the level as loaded, so that the random cells are drawn again and the boosters
    // chosen before the level act once.
    const auto items = m_vItems;
    const auto rules = m_vRules;
    const uint16_t extraSteps = m_nExtraSteps;
    bool done = false;
    for (int attempt = 0; attempt < kFillAttempts && !done; ++attempt)
        done = fillOnce(items, rules, extraSteps);
    if (!done)
        engine::logError("no first board with a move after %d tries", kFillAttempts);
    // These run on whatever board the last try left, even when all tries failed.
    piece_check_byLand();
    piece_count_reset();
}

bool GameModel_Chessboard::fillOnce(const std::vector<GameModel_ChessItemInfo>& items,
                                    const std::vector<GameModel_ChessRuleInfo>& rules, uint16_t extraSteps)
{
    m_vItems = items;
    m_vRules = rules;
    m_nExtraSteps = extraSteps;
    Bytes fill;
    test_show_map(false);
    chessboard_init_builder(fill);
    test_show_map(false);
    // Index of the next unused pair; cells that are not open for layout take none.
    size_t next = 0;
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessRuleInfo& cell = *ruleAt(i);
        GameModel_ChessItemInfo& piece = *itemAt(i);
        if (!openForLayout(i))
            continue;
        // Needs a complete pair: with four bytes in fill, next may be 0 or 2, and at 4 the supply
        // is used up.
        if (piece.m_nType == PieceType::Random && next + 1 < fill.size()) {
            piece.m_nType = fill[next];
            piece.m_nStage = fill[next + 1];
            next += 2;
            piece.setBombStatus(isHarvestMode() != 0);
        } else {
            // Pieces set by the level or by a booster are locked here, and usableForComb then
            // refuses them as pieces to move out of a match.
            cell.m_bCombLocked = 1;
        }
    }
    test_show_map(false);
    if (chessboard_comb(true) < 0)
        return true;
    m_vRemoveInfo.clear();
    return findCanRemove();
}

void GameModel_Chessboard::chessboard_init_builder(Bytes& fill)
{
    fill.clear();
    int randomCells = 0;
    // The condition adds 1 for each placeable random cell, giving the number of pairs to produce.
    for (int i = 0; i < cellCount(); ++i)
        randomCells += ruleAt(i)->canPlace() && itemAt(i)->m_nType == PieceType::Random;
    // Must run before the pairs are produced, because each booster put on the board uses up a
    // random cell and lowers the count through the reference.
    placePreLevelBoosters(randomCells);
    // Pieces the level must keep in stock go in first, so they reach the earliest random cells and
    // the random draws only top up the rest.
    appendKeepGoalPairs(fill);
    const auto pairs = [&] { return int(fill.size() / 2); };
    uint8_t type = 0;
    uint8_t stage = 0;
    while (pairs() < randomCells && drawByRate(type, stage))
        fill.insert(fill.end(), {type, stage});
    // Takes over when the drop table has no weight to draw from: the remaining pairs are evenly
    // drawn fruit at stage 0.
    while (pairs() < randomCells)
        fill.insert(fill.end(), {uint8_t(MGF_Helper::rndInt(PieceType::FruitFirst, PieceType::FruitLast)), 0});
}

void GameModel_Chessboard::placePreLevelBoosters(int& randomCells)
{
    const int cells = cellCount();
    if (cells == 0)
        return;
    for (const auto& [id, count] : BoardHost::get().preLevelBoosters()) {
        for (int n = 0; n < count; ++n) {
            // Extra moves occupy no cell. fillOnce restores m_nExtraSteps before each try, so
            // repeated tries do not pile them up.
            if (id == BoosterId::FiveMoves) {
                func_addSteps();
                continue;
            }
            // The search starts at a random cell and wraps, visiting each cell once: with 81 cells
            // and a start of 79 the order is 79, 80, 0, 1 and so on. If no unlocked random cell
            // turns up, this booster is not placed and randomCells stays as it was.
            const uint32_t start = boardDraw() % uint32_t(cells);
            for (int i = 0; i < cells; ++i) {
                const int c = int((uint32_t(i) + start) % uint32_t(cells));
                GameModel_ChessItemInfo& piece = *itemAt(c);
                if (!ruleAt(c)->canPlace())
                    continue;
                engine::log("idx:%d,type:%d", i, piece.m_nType);
                if (piece.m_nType == PieceType::Random && !ruleAt(c)->isLockSky()) {
                    // With a concrete type the cell no longer counts as random, so fillOnce deals
                    // it no pair; the decrement below keeps the count in line with that.
                    piece.m_nType = uint8_t(id + BoosterId::PieceOffset);
                    piece.m_bResetFixed = 1;
                    --randomCells;
                    break;
                }
            }
        }
    }
}

void GameModel_Chessboard::appendKeepGoalPairs(Bytes& fill)
{
    // m_vKeepGoal holds type, stage, count triples. For 4, 0, 3 and one movable piece of type 4
    // already on the board, two pairs 4, 0 are added. Pieces on the board are matched by type
    // alone.
    for (size_t i = 0; i + 2 < m_vKeepGoal.size(); i += 3) {
        const uint8_t type = m_vKeepGoal[i];
        const uint8_t stage = m_vKeepGoal[i + 1];
        int wanted = m_vKeepGoal[i + 2];
        for (auto& piece : m_vItems) {
            if (piece.m_nType == type && piece.canMove()) {
                --wanted;
                piece.m_bResetFixed = 1;
            }
        }
        // The count may have dropped below zero when the board holds more than enough, in which
        // case nothing is added.
        for (; wanted > 0; --wanted)
            fill.insert(fill.end(), {type, stage});
    }
}

// Weighted draw over type, stage, weight triples. With weights 10, 30 and 60 the total is 100; a
// draw of 25 passes the running sum 10 and stops at 40, choosing the second entry.
bool GameModel_Chessboard::drawByRate(uint8_t& type, uint8_t& stage)
{
    uint32_t total = 0;
    for (size_t i = 2; i < m_vDropRate.size(); i += 3)
        total += m_vDropRate[i];
    // Guards the modulo below against a zero divisor and tells the caller to use its fallback.
    if (total == 0)
        return false;
    const uint32_t draw = boardDraw() % total;
    uint32_t sum = 0;
    for (size_t i = 0; i + 2 < m_vDropRate.size(); i += 3) {
        sum += m_vDropRate[i + 2];
        // The strict comparison gives a weight of 10 exactly the draws 0 to 9, and an entry of
        // weight 0 is never chosen.
        if (sum > draw) {
            type = m_vDropRate[i];
            stage = m_vDropRate[i + 1];
            return true;
        }
    }
    return false;
}

bool GameModel_Chessboard::usableForComb(int x, int y, bool levelStart)
{
    if (getRuleInfo(x, y)->m_bCombLocked)
        return false;
    return levelStart ? canMoveEx(x, y) : canMove(x, y);
}

bool GameModel_Chessboard::chooseCandidates(const GameModel_PieceRemove& group, bool levelStart,
                                            std::vector<t_chess_pos>& out)
{
    const int x = group.x;
    const int y = group.y;
    // The group's own cell lies on the line of both its row and its column, so moving that one
    // piece is preferred to moving one from each run.
    if (usableForComb(x, y, levelStart)) {
        out.push_back({group.x, group.y});
        return true;
    }
    // Turns false if either run has no usable cell. A cell found in the other run stays in out,
    // and the caller still tries to move it.
    bool found = true;
    const auto pick = [&](int first, int last, bool alongRow) {
        const int at = alongRow ? x : y;
        // Searches outward after the group's cell first, then before it. The return leaves the
        // lambda, so each run contributes one cell at most.
        for (int i = at + 1; i <= last; ++i)
            if (alongRow ? usableForComb(i, y, levelStart) : usableForComb(x, i, levelStart))
                return out.push_back(alongRow ? t_chess_pos{uint8_t(i), group.y} : t_chess_pos{group.x, uint8_t(i)});
        for (int i = at - 1; i >= first; --i)
            if (alongRow ? usableForComb(i, y, levelStart) : usableForComb(x, i, levelStart))
                return out.push_back(alongRow ? t_chess_pos{uint8_t(i), group.y} : t_chess_pos{group.x, uint8_t(i)});
        engine::log("no way remove items[%d - %d]", first, last);
        found = false;
    };
    if (group.hasRowRun())
        pick(group.colFirst, group.colLast, true);
    if (group.hasColumnRun())
        pick(group.rowFirst, group.rowLast, false);
    return found;
}

// Looks for a swap partner that leaves neither cell in a match. The first such swap is kept and
// all others are undone, so if none fits the board ends as it began and the next pass meets the
// same group again.
void GameModel_Chessboard::rearrangeCandidate(int cx, int cy, bool levelStart)
{
    const GameModel_ChessItemInfo* piece = getItemInfo(cx, cy);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = 1; c < m_nCols; ++c) {
            // Targets run along wrapped diagonals, shifted one column for each r: on a 9 by 9
            // board, from 2, 3 the first are 3, 4 and 4, 5, and the next round starts at 4, 4.
            const int tx = (cx + c + r) % m_nCols;
            const int ty = (cy + c) % m_nRows;
            if (!levelStart && getRuleInfo(tx, ty)->isLockSky())
                continue;
            if (!canSwapByReset(piece, tx, ty))
                continue;
            piece_info_swap(cx, cy, tx, ty);
            if (!canRemove(tx, ty) && !canRemove(cx, cy))
                return;
            piece_info_swap(cx, cy, tx, ty);
        }
    }
}

// Repeats finding matches and breaking them up until a pass finds none, since a swap changes the
// board that later swaps depend on. A board that is already free of matches returns 1. Success
// lies between 1 and 16, because pass 17 gives up before looking at its own result.
int GameModel_Chessboard::chessboard_comb(bool levelStart)
{
    for (int passes = 1;; ++passes) {
        m_vRemoveInfo.clear();
        const bool found = piece_check_canRemove();
        bool stuck = false;
        // Iterates over a copy, so the loop stays valid even if the checks made while swapping
        // alter m_vRemoveInfo.
        const auto groups = m_vRemoveInfo;
        for (const GameModel_PieceRemove& group : groups) {
            std::vector<t_chess_pos> candidates;
            // The compound assignment calls chooseCandidates for every group even once stuck is
            // set, which it must, as the call also fills candidates.
            stuck |= !chooseCandidates(group, levelStart, candidates);
            for (const t_chess_pos& at : candidates)
                rearrangeCandidate(at.x, at.y, levelStart);
        }
        if (stuck)
            return kCombStuck;
        if (passes > kCombPassesMax)
            return kCombEndless;
        if (!found)
            return passes;
    }
}

void GameModel_Chessboard::piece_count_reset()
{
    piece_setGoalStatus_allPiece();
    for (auto& piece : m_vItems) {
        if (piece.canMove())
            piece.m_bWillRemove = 0;
        piece.m_nCountDelta = 0;
    }
    // Marks the pieces of pending matches after the old marks are cleared, so that the count pass
    // below leaves them alone.
    for (const GameModel_PieceRemove& group : m_vRemoveInfo) {
        if (group.hasRowRun())
            for (int x = group.colFirst; x <= group.colLast; ++x)
                getItemInfo(x, group.y)->m_bWillRemove = 1;
        if (group.hasColumnRun())
            for (int y = group.rowFirst; y <= group.rowLast; ++y)
                getItemInfo(group.x, y)->m_bWillRemove = 1;
    }
    const bool harvest = isHarvestMode() != 0;
    std::vector<int> bonus;
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessItemInfo& piece = *itemAt(i);
        if (!piece.canMove() || piece.getBoomCountdown() >= 0 || piece.m_bWillRemove || !piece.m_nGoalSlot)
            continue;
        const uint8_t land = ruleAt(i)->m_nLand;
        if (!harvest) {
            // Outside harvest, goal pieces on fertilized land count as 3 and those elsewhere as 1.
            const int count = land == CellLand::Fertilized ? kGrassCount : 1;
            if (piece.m_nCount != count)
                piece.setCount(count);
        } else if (piece.m_nCount != 1 && land == CellLand::Polluted) {
            bonus.push_back(i);
        }
    }
    // Shuffling and then taking the front picks up to five different pieces at random; if only
    // three qualify, all three gain one.
    MGF_Helper_RandomNumberGenerator{}.shuffle(bonus.begin(), bonus.end());
    for (size_t i = 0; i < bonus.size() && i < size_t(kHarvestBonusPieces); ++i)
        itemAt(bonus[i])->addCount(1);
}
