/*
 * Works out how obstacles react when a run beside them is removed. piece_changeStatusWithRemove
 * gathers the cells round the groups in m_vRemoveInfo, and reactToRemoval lets each one change
 * and, at its end, clear, jump, erupt or shake. Jumps and eruptions are only queued: their target
 * cells are closed with setLand(false) so that later effects pass them by, and refreshInfo_erupt
 * and refreshInfo_jump write the new pieces. piece_clear_allLandInfo opens the cells again.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardRandom.h"

#include <algorithm>

namespace {

constexpr size_t kFewCandidates = 3; ///< below this many clean targets an eruption also takes bombs and its own fruit
constexpr uint8_t kEruptTargets = 4;

} // namespace

// Collects cells that touch a run by a side, not by a corner. A row run over columns 2 to 4 away
// from the edge has three below, three above and one at each end.
void GameModel_Chessboard::collectNeighbours(const GameModel_PieceRemove& group, std::vector<int>& cells)
{
    // Uses getItemInfo without a null test, so the edge has to be checked before each call.
    const auto take = [&](int x, int y) {
        if (getItemInfo(x, y)->canChangeByRemoveAround())
            cells.push_back(x + y * m_nCols);
    };
    const int x = group.x;
    const int y = group.y;
    if (group.hasRowRun()) {
        for (int c = group.colFirst; c <= group.colLast; ++c) {
            if (y > 0)
                take(c, y - 1);
            if (y < m_nRows - 1)
                take(c, y + 1);
        }
        if (group.colFirst > 0)
            take(group.colFirst - 1, y);
        if (group.colLast < m_nCols - 1)
            take(group.colLast + 1, y);
    }
    if (group.hasColumnRun()) {
        for (int r = group.rowFirst; r <= group.rowLast; ++r) {
            if (x > 0)
                take(x - 1, r);
            if (x < m_nCols - 1)
                take(x + 1, r);
        }
        if (group.rowFirst > 0)
            take(x, group.rowFirst - 1);
        if (group.rowLast < m_nRows - 1)
            take(x, group.rowLast + 1);
    }
}

void GameModel_Chessboard::piece_changeStatusWithRemove()
{
    std::vector<int> cells;
    for (const GameModel_PieceRemove& group : m_vRemoveInfo)
        collectNeighbours(group, cells);
    // An obstacle beside two runs reacts once.
    std::sort(cells.begin(), cells.end());
    // unique drops only neighbouring duplicates, hence the sort before it.
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (int index : cells)
        reactToRemoval(index);
}

void GameModel_Chessboard::reactToRemoval(int index)
{
    GameModel_ChessItemInfo& piece = *itemAt(index);
    const int px = index % m_nCols;
    const int py = index / m_nCols;
    const uint8_t bx = uint8_t(px);
    const uint8_t by = uint8_t(py);
    // The change comes before isEnd, which thus judges the piece as it is after the hit.
    if (piece.changeByRemoveAround()) {
        if (piece.m_nType == PieceType::Intermittent)
            removesurround_intermittent(bx, by);
        else if (piece.m_nType == PieceType::Stage)
            m_vSurroundChange.insert(m_vSurroundChange.end(), {bx, by});
    }
    uint8_t kind = 0;
    Bytes list;
    if (!piece.isEnd(kind, list))
        return;
    if (kind == EndKind::Clear) {
        piece_remove_one_silent(px, py);
        piece_setGoalStatus_piece(piece);
    } else if (kind == EndKind::Jump) {
        // Two halves of one jump: the piece's own cell becomes EggTwo, and a Jump piece appears on
        // the cell that addJumpInfo fills in for land.
        GameModel_JumpInfo leave{PieceType::EggTwo, 0, 1, bx, by};
        GameModel_JumpInfo land{PieceType::Jump, 0, 1, 0, 0};
        addJumpInfo(leave, land);
    } else if (kind == EndKind::Erupt) {
        GameModel_EruptInfo erupt{1, PieceType::EruptFruit, 0, 1, bx, by, kEruptTargets, {}};
        addEruptInfo(erupt);
    } else if (kind == EndKind::Shake) {
        // With no targets, refreshInfo_erupt has no piece to change for this entry.
        GameModel_EruptInfo shake{0, 0, 0, 0, bx, by, 0, {}};
        addEruptInfo(shake);
    }
}

// Queues an eruption and picks its targets. If it wants targets but their number is 0 or already
// reached, nothing is queued.
void GameModel_Chessboard::addEruptInfo(GameModel_EruptInfo& erupt)
{
    if (!erupt.withTargets) {
        m_vEruptInfo.push_back(erupt);
        return;
    }
    if (erupt.wanted == 0 || erupt.wanted == erupt.targets.size() / 2)
        return;
    std::vector<int> candidates;
    const auto open = [&](int i) {
        const GameModel_ChessItemInfo& piece = *itemAt(i);
        return ruleAt(i)->isFree() && ruleAt(i)->canLand() && PieceType::isFruit(piece.m_nType) && !piece.m_bWillRemove;
    };
    for (int i = 0; i < cellCount(); ++i)
        if (open(i) && itemAt(i)->getBoomCountdown() < 0 && itemAt(i)->m_nType != PieceType::EruptFruit)
            candidates.push_back(i);
    if (candidates.size() < kFewCandidates)
        for (int i = 0; i < cellCount(); ++i)
            if (open(i))
                candidates.push_back(i);
    // Without a surplus the candidates are taken in order. Three clean ones are enough to skip the
    // second search, so an eruption wanting 4 then gets 3.
    if (erupt.wanted < candidates.size()) {
        MGF_Helper_RandomNumberGenerator{}.shuffle(candidates.begin(), candidates.end());
        // Move a target away when it holds the fruit type of the cell with its own number.
        size_t last = candidates.size() - 1;
        for (size_t j = 0; j < last; ++j) {
            if (j < size_t(cellCount()) && itemAt(candidates[j])->m_nType == itemAt(int(j))->m_nType) {
                std::swap(candidates[j], candidates[last]);
                --last;
            }
        }
    }
    const size_t taken = std::min<size_t>(erupt.wanted, candidates.size());
    for (size_t i = 0; i < taken; ++i) {
        erupt.targets.push_back(uint8_t(candidates[i] % m_nCols));
        erupt.targets.push_back(uint8_t(candidates[i] / m_nCols));
        // Closes the cell to later eruptions and jumps, whose searches test canLand.
        ruleAt(candidates[i])->setLand(false);
    }
    m_vEruptInfo.push_back(erupt);
}

// Picks the landing cell at random from the row with the most suitable cells. leave and land are
// queued together or not at all, so the old cell does not change without a landing.
void GameModel_Chessboard::addJumpInfo(GameModel_JumpInfo& leave, GameModel_JumpInfo& land)
{
    std::vector<int> best;
    // The top row is left out of the search.
    for (int y = 0; y < m_nRows - 1; ++y) {
        std::vector<int> row;
        for (int x = 0; x < m_nCols; ++x) {
            const int i = x + y * m_nCols;
            const GameModel_ChessItemInfo& piece = *itemAt(i);
            if (ruleAt(i)->isFree() && ruleAt(i)->canLand() && piece.canTractor() && !piece.m_bWillRemove)
                row.push_back(i);
        }
        // Only a longer row replaces the best: with 2, 5 and 5 cells in rows 0 to 2, row 1 is
        // kept.
        if (row.size() > best.size())
            best = std::move(row);
    }
    // With nowhere to land the jump is dropped, and the piece stays where it is.
    if (best.empty())
        return;
    const int cell = best[size_t(MGF_Helper::rndInt(0, int(best.size()) - 1))];
    land.x = uint8_t(cell % m_nCols);
    land.y = uint8_t(cell / m_nCols);
    ruleAt(cell)->setLand(false);
    m_vJumpInfo.push_back(leave);
    m_vJumpInfo.push_back(land);
}

// Works from the address, so the pointer must lead into m_vItems itself. A copy or an entry of
// m_vNewItems gives false and leaves x and y untouched.
bool GameModel_Chessboard::getXYByInfo(int& x, int& y, const GameModel_ChessItemInfo* piece) const
{
    if (!piece || m_vItems.empty() || piece < m_vItems.data() || piece >= m_vItems.data() + m_vItems.size())
        return false;
    const int index = int(piece - m_vItems.data());
    x = index % m_nCols;
    y = index / m_nCols;
    return true;
}

// Writes the queued pieces over their targets, then empties the queue so that a second call
// changes nothing.
void GameModel_Chessboard::refreshInfo_erupt()
{
    for (const GameModel_EruptInfo& erupt : m_vEruptInfo) {
        for (size_t i = 0; i + 1 < erupt.targets.size(); i += 2) {
            if (GameModel_ChessItemInfo* piece = getItemInfo(erupt.targets[i], erupt.targets[i + 1])) {
                piece->m_nType = erupt.type;
                piece->m_nStage = erupt.stage;
                piece->m_nCount = erupt.count;
            }
        }
    }
    m_vEruptInfo.clear();
}

// Entries are applied in queue order, leave before land.
void GameModel_Chessboard::refreshInfo_jump()
{
    for (const GameModel_JumpInfo& jump : m_vJumpInfo) {
        if (GameModel_ChessItemInfo* piece = getItemInfo(jump.x, jump.y)) {
            piece->m_nType = jump.type;
            piece->m_nStage = jump.stage;
            piece->m_nCount = jump.count;
        }
    }
    m_vJumpInfo.clear();
}

// Until this runs, cells chosen by addEruptInfo and addJumpInfo stay out of later searches.
void GameModel_Chessboard::piece_clear_allLandInfo()
{
    for (auto& cell : m_vRules)
        cell.setLand(true);
}
