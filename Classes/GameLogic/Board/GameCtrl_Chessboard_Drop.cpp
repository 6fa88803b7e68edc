/*
 * Moves the board one falling step: loose pieces go down one row, straight or diagonally, then new
 * pieces enter at the top and under the spawners. A grid of numbers, rebuilt for each step, first
 * marks which cells are blocked, settled or above a gap; sealing and diagonal feeding then correct
 * it, and the moves read it together with the live model. Each move is applied to the model at
 * once and also listed in order. The passes depend on one another, so their order must stay.
 */
#include "GameLogic/Board/GameCtrl_Chessboard_Drop.h"

#include "GameLogic/Board/BoardAssert.h"
#include "GameLogic/Board/GameModel_Chessboard.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

namespace {

// The order of these values matters: comparisons with `kSettled` treat 0 as blocked, 1 as at rest
// and anything larger as having a gap at or below it.
constexpr uint8_t kBlocked = 0;
constexpr uint8_t kSettled = 1;
constexpr int kSealRun = 3; ///< blocked up-left, up and up-right
constexpr int kLeft = 1;
constexpr const char* kAssertSource = "Classes/GameLogic/GameCtrl_Chessboard_Drop";

bool isOpen(GameModel_Chessboard& model, int x, int y)
{
    return model.getRuleInfo(x, y)->isFree() && !model.getItemInfo(x, y)->isFixed();
}

} // namespace

void GameCtrl_Chessboard_Drop::init_baseInfo(int w, int h)
{
    if (w <= 0)
        engine::logError("w is <= 0");
    if (h <= 0)
        engine::logError("h is <= 0");
    BOARD_ASSERT(w > 0, "w > 0");
    BOARD_ASSERT(h > 0, "h > 0");
    // Negative sizes become 0, since the cast to `size_t` in `reset` would turn them into a huge
    // grid.
    m_nWidth = std::max(w, 0);
    m_nHeight = std::max(h, 0);
    reset();
}

void GameCtrl_Chessboard_Drop::reset()
{
    m_vDrops.clear();
    m_vGrid.assign(size_t(m_nWidth) * size_t(m_nHeight), kSettled);
}

bool GameCtrl_Chessboard_Drop::piece_autoDrop(GameModel_Chessboard* model)
{
    if (!model) {
        engine::logError("w is null");
        BOARD_ASSERT(model, "pModel");
        return false;
    }
    init_baseInfo(model->getCols(), model->getRows());
    // Cleared for each step, because the drops refer to new pieces by their place in this list.
    model->m_vNewItems.clear();
    const bool fell = doAction_Drop(model);
    // Runs even when pieces fell; joining the two calls with `||` would skip the refill in that
    // case.
    const bool entered = doAction_AppendDrop(model);
    return fell || entered;
}

bool GameCtrl_Chessboard_Drop::doAction_Drop(GameModel_Chessboard* model)
{
    if (!model) {
        engine::logError("w is null");
        BOARD_ASSERT(model, "pModel");
        return false;
    }
    if (m_vGrid.empty())
        return false;
    fillGrid(*model);
    seal(*model);
    feedDiagonally();
    return moveFalling(*model);
}

void GameCtrl_Chessboard_Drop::fillGrid(GameModel_Chessboard& model)
{
    for (int y = 0; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            if (!isOpen(model, x, y)) {
                at(x, y) = kBlocked;
                continue;
            }
            // The value is 1 plus the empty cells from here down to the nearest blocked cell or
            // the floor. A column that reads piece, empty, piece, empty from the bottom gets 1, 2,
            // 2, 3.
            const uint8_t below = y == 0 ? kSettled : std::max(at(x, y - 1), kSettled);
            at(x, y) = uint8_t(below + (model.getItemInfo(x, y)->isNull() ? 1 : 0));
        }
    }
}

void GameCtrl_Chessboard_Drop::seal(GameModel_Chessboard& model)
{
    // An empty cell under three blocked cells can never be reached from above; rows go from the top down so
    // that a sealed cell seals the one under it in turn. The board's edges count as blocked.
    const auto sealAt = [&](int x, int y) {
        if (at(x, y) > kSettled && model.getItemInfo(x, y)->isNull())
            at(x, y) = kBlocked;
    };
    for (int y = m_nHeight - 1; y >= 1; --y) {
        // Starts at 1 for the left edge, so blocked cells in columns 0 and 1 already make a run of
        // three and seal column 0 below.
        int blocked = 1;
        for (int x = 0; x < m_nWidth; ++x) {
            blocked = at(x, y) == kBlocked ? blocked + 1 : 0;
            if (blocked >= kSealRun)
                sealAt(x - 1, y - 1);
        }
        // The right edge supplies the third blocked cell for the last column.
        if (blocked >= kSealRun - 1)
            sealAt(m_nWidth - 1, y - 1);
    }
}

void GameCtrl_Chessboard_Drop::feedDiagonally()
{
    for (int y = 1; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            // Only a blocked cell with a gap below it needs feeding from the side, as nothing can
            // fall through it.
            if (at(x, y) != kBlocked || at(x, y - 1) <= kSettled)
                continue;
            int column = -1;
            // A settled neighbour surely holds a piece, since an empty open cell counts at least
            // 2. The left one is preferred.
            if (x > 0 && at(x - 1, y) == kSettled)
                column = x - 1;
            else if (x < m_nWidth - 1 && at(x + 1, y) == kSettled)
                column = x + 1;
            if (column < 0)
                continue;
            // The pieces of that column now count as falling and slide into the cell under the blocked one.
            const uint8_t value = at(x, y - 1);
            at(column, y) = value;
            for (int up = y + 1; up < m_nHeight && at(column, up) == kSettled; ++up)
                at(column, up) = value;
        }
    }
}

bool GameCtrl_Chessboard_Drop::moveFalling(GameModel_Chessboard& model)
{
    const auto emptyBelow = [&](int x, int y) { return at(x, y) > kSettled && model.getItemInfo(x, y)->isNull(); };
    bool moved = false;
    // Rows go upward, so a piece can follow into the cell that the one below it has just left.
    // Targets lie in a row already passed, so no piece moves twice in a step.
    for (int y = 1; y < m_nHeight; ++y) {
        for (int x = 0; x < m_nWidth; ++x) {
            if (at(x, y) <= kSettled || !model.getItemInfo(x, y)->canMove())
                continue;
            int target = -1;
            // Straight down comes first; a diagonal is tried only when the cell below is blocked
            // or occupied.
            if (at(x, y - 1) >= 2 && model.getItemInfo(x, y - 1)->isNull()) {
                target = x;
            } else {
                const bool left = x > 0 && emptyBelow(x - 1, y - 1);
                const bool right = x < m_nWidth - 1 && emptyBelow(x + 1, y - 1);
                // The random draw happens only when both sides are open.
                if (left && right)
                    target = MGF_Helper::rndInt(1, 2) == kLeft ? x - 1 : x + 1;
                else if (left || right)
                    target = left ? x - 1 : x + 1;
            }
            if (target < 0)
                continue;
            record(model, {uint8_t(x), uint8_t(y), uint8_t(target), uint8_t(y - 1), 0});
            moved = true;
        }
    }
    return moved;
}

void GameCtrl_Chessboard_Drop::record(GameModel_Chessboard& model, const GameModel_PieceDrop& drop)
{
    model.piece_info_moveto(drop);
    m_vDrops.push_back(drop);
}

bool GameCtrl_Chessboard_Drop::doAction_AppendDrop(GameModel_Chessboard* model)
{
    // An empty grid also means the width may be 0, which the division by `m_nWidth` below could
    // not take.
    if (!model || m_vGrid.empty())
        return false;
    bool entered = false;
    const int top = m_nHeight - 1;
    for (int x = 0; x < m_nWidth; ++x) {
        if (!model->getItemInfo(x, top)->isNull() || !model->getRuleInfo(x, top)->isFree())
            continue;
        const int index = model->piece_builder();
        // The piece starts one row above the board: with 9 rows it goes from row 9 to row 8.
        record(*model, {uint8_t(x), uint8_t(m_nHeight), uint8_t(x), uint8_t(top), int8_t(index)});
        entered = true;
    }
    for (uint8_t spawner : model->m_vSpawners) {
        // A spawner is a cell index counted from 0 along the rows: on a board 9 wide, 21 is column
        // 3, row 2, and its piece enters at row 1.
        const int x = spawner % m_nWidth;
        const int y = spawner / m_nWidth;
        // A spawner in the bottom row has no cell below it to fill.
        if (y <= 0 || y >= m_nHeight || !model->getItemInfo(x, y - 1)->isNull() ||
            !model->getRuleInfo(x, y - 1)->isFree())
            continue;
        const int index = model->piece_builder();
        record(*model, {uint8_t(x), uint8_t(y), uint8_t(x), uint8_t(y - 1), int8_t(index)});
        at(x, y) = kSettled;
        entered = true;
    }
    return entered;
}
