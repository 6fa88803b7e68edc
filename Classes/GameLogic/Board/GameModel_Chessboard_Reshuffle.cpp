/*
 * Lays the board out afresh by shuffling its movable pieces, and picks random occupied cells for
 * getRndItems. chessboard_reset_comb repeats reshuffleAttempt for as long as it returns true. An
 * attempt is accepted once chessboard_comb succeeds and findCanRemove sees a possible swap. The
 * failure count, passed by reference, carries the outcome between attempts, and zero at the end
 * means success.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "GameLogic/Board/BoardRandom.h"

#include <algorithm>
#include <random>

namespace {

constexpr int kReshuffleRetries = 16;

/// The reshuffle's own permutations: one sequence for the life of the process, apart from the shared generator.
std::mt19937& shuffleEngine()
{
    static std::mt19937 engine;
    return engine;
}

} // namespace

bool GameModel_Chessboard::chessboard_reset_comb(Bytes& cells)
{
    int failures = 0;
    while (reshuffleAttempt(cells, failures)) {
    }
    piece_check_byLand();
    piece_count_reset();
    return failures == 0;
}

bool GameModel_Chessboard::openForLayout(int index)
{
    GameModel_ChessRuleInfo& cell = *ruleAt(index);
    cell.m_bCombLocked = 0;
    if (cell.canPlace())
        return true;
    cell.m_bCombLocked = 1;
    itemAt(index)->m_nType = PieceType::Empty;
    return false;
}

bool GameModel_Chessboard::reshuffleAttempt(Bytes& cells, int& failures)
{
    // A retry starts from an empty list, otherwise the cells of the last attempt would be listed
    // twice.
    cells.clear();
    std::vector<uint8_t> order;
    for (int i = 0; i < cellCount(); ++i) {
        GameModel_ChessRuleInfo& cell = *ruleAt(i);
        GameModel_ChessItemInfo& piece = *itemAt(i);
        if (!openForLayout(i))
            continue;
        if (cell.isFree() && piece.canMove()) {
            cells.push_back(uint8_t(i));
            order.push_back(uint8_t(i));
        } else {
            cell.m_bCombLocked = 1;
        }
        piece.m_nCount = 1;
    }
    if (cells.size() < 2) {
        // The floor of 1 makes a first attempt that stops here count as failed, since the caller
        // takes zero for success.
        failures = std::max(failures, 1);
        return false;
    }
    std::shuffle(order.begin(), order.end(), shuffleEngine());
    // The shuffled indices are paired with the ascending ones, so pieces change places among the
    // listed cells and none is lost or doubled.
    for (size_t k = 0; k < order.size(); ++k)
        std::swap(*itemAt(order[k]), *itemAt(cells[k]));
    if (chessboard_comb(false) < 0) {
        failures = std::max(failures, 1);
        return false;
    }
    m_vRemoveInfo.clear();
    if (findCanRemove()) {
        failures = 0;
        return false;
    }
    // Sixteen failures are followed by another try; the seventeenth ends the loop and leaves the
    // count at 1.
    if (++failures <= kReshuffleRetries)
        return true;
    failures = 1;
    return false;
}

void GameModel_Chessboard::getRndItems(Bytes& picks, const Bytes& skip, int n)
{
    picks.clear();
    const int cells = cellCount();
    if (cells == 0 || n <= 0)
        return;
    const int stride = MGF_Helper::rndInt(0, cells - 1);
    int pos = 0;
    const auto skipped = [&](int x, int y) {
        for (size_t i = 0; i + 1 < skip.size(); i += 2)
            if (skip[i] == x && skip[i + 1] == y)
                return true;
        return false;
    };
    for (int i = 0; i < cells && int(picks.size() / 2) < n; ++i) {
        // The step grows by one each time. With 64 cells and a stride of 5 the walk visits 5, 11,
        // 18 and 26. It ends after as many steps as there are cells, so fewer than n pairs may
        // come back.
        pos = int((int64_t(pos) + stride + i) % cells);
        const int x = pos % m_nCols;
        const int y = pos / m_nCols;
        const GameModel_ChessItemInfo& piece = *itemAt(pos);
        const bool disturbed =
            piece.m_nType == PieceType::Intermittent && piece.m_nAniStatus == GameModel_ChessItemInfo::kDisturbed;
        if (!skipped(x, y) && ruleAt(pos)->isFree() && !piece.isNull() && !disturbed)
            picks.insert(picks.end(), {uint8_t(x), uint8_t(y)});
    }
}
