/*
 * Collects in m_vTips the swaps that would make a line of three, without making any of them.
 * findCanRemove walks the board four times, once for each table, and runChecks tests the table's
 * shapes around the anchor cell. The loop limits keep some offsets on the board and the guards
 * cover the others, so a new shape needs both looked at.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

// The search for every swap that puts the moving piece into a line of three. Each check looks at one shape
// around an anchor cell; the table below lists them in the order in which they run, so that the first hint is
// always the same for the same board.

namespace {

struct Cell
{
    int dx;
    int dy;
};

enum class Guard
{
    None,
    AboveBottom,    ///< y >= 1
    BelowTop,       ///< y <= rows - 2
    TwoBelowTop,    ///< y <= rows - 3
    TwoAboveBottom, ///< y >= 2
    Inner,          ///< 1 <= y <= rows - 2
    TwoRight,       ///< x >= 2
    FourLeft,       ///< x <= cols - 4
    ThreeBelowTop,  ///< y <= rows - 4
};

// Both cells in same must match the anchor, and the two in swap trade places, listed in either
// order. The first cell of record is the piece to move, and direction is its way: in the tables 1
// raises y, 2 raises x, 3 lowers y and 4 lowers x.
struct Check
{
    Guard guard;
    Cell same[2];
    Cell swap[2];
    int direction;
    Cell record[3];
};

// clang-format off
constexpr Check kRowChecks[] = {
    {Guard::AboveBottom, {{1, 0}, {2, -1}}, {{2, -1}, {2, 0}}, 1, {{2, -1}, {1, 0}, {0, 0}}},
    {Guard::BelowTop,    {{1, 0}, {2, 1}},  {{2, 1}, {2, 0}},  3, {{2, 1}, {1, 0}, {0, 0}}},
    {Guard::AboveBottom, {{2, 0}, {1, -1}}, {{1, -1}, {1, 0}}, 1, {{1, -1}, {2, 0}, {0, 0}}},
    {Guard::BelowTop,    {{2, 0}, {1, 1}},  {{1, 1}, {1, 0}},  3, {{1, 1}, {2, 0}, {0, 0}}},
    {Guard::AboveBottom, {{1, -1}, {2, -1}}, {{0, 0}, {0, -1}}, 3, {{0, 0}, {1, -1}, {2, -1}}},
    {Guard::BelowTop,    {{1, 1}, {2, 1}},  {{0, 0}, {0, 1}},  1, {{0, 0}, {1, 1}, {2, 1}}},
};

// The second and fifth shapes describe the same move from opposite ends. With matching pieces at
// (3, 2), (3, 4) and (4, 3), both anchors in column 3 report (4, 3) moving left, so the number of
// tips can exceed the number of moves.
constexpr Check kColumnChecks[] = {
    {Guard::TwoBelowTop,    {{1, 1}, {1, 2}},   {{0, 0}, {1, 0}},   2, {{0, 0}, {1, 1}, {1, 2}}},
    {Guard::TwoBelowTop,    {{1, 1}, {0, 2}},   {{1, 1}, {0, 1}},   4, {{1, 1}, {0, 0}, {0, 2}}},
    {Guard::TwoBelowTop,    {{0, 1}, {1, 2}},   {{0, 2}, {1, 2}},   4, {{1, 2}, {0, 0}, {0, 1}}},
    {Guard::TwoAboveBottom, {{1, -1}, {1, -2}}, {{0, 0}, {1, 0}},   2, {{0, 0}, {1, -1}, {1, -2}}},
    {Guard::TwoAboveBottom, {{1, -1}, {0, -2}}, {{1, -1}, {0, -1}}, 4, {{1, -1}, {0, 0}, {0, -2}}},
    {Guard::TwoAboveBottom, {{0, -1}, {1, -2}}, {{1, -2}, {0, -2}}, 4, {{1, -2}, {0, 0}, {0, -1}}},
    {Guard::Inner,          {{1, -1}, {1, 1}},  {{0, 0}, {1, 0}},   2, {{0, 0}, {1, -1}, {1, 1}}},
};

constexpr Check kRowPairChecks[] = {
    {Guard::TwoRight, {{1, 0}, {-2, 0}}, {{-1, 0}, {-2, 0}}, 2, {{-2, 0}, {0, 0}, {1, 0}}},
    {Guard::FourLeft, {{1, 0}, {3, 0}},  {{3, 0}, {2, 0}},   4, {{3, 0}, {0, 0}, {1, 0}}},
};

constexpr Check kColumnPairChecks[] = {
    {Guard::TwoAboveBottom, {{0, 1}, {0, -2}}, {{0, -1}, {0, -2}}, 1, {{0, -2}, {0, 0}, {0, 1}}},
    {Guard::ThreeBelowTop,  {{0, 1}, {0, 3}},  {{0, 3}, {0, 2}},   3, {{0, 3}, {0, 0}, {0, 1}}},
};
// clang-format on

bool guardHolds(Guard guard, int x, int y, int cols, int rows)
{
    switch (guard) {
    case Guard::None: return true;
    case Guard::AboveBottom: return y >= 1;
    case Guard::BelowTop: return y <= rows - 2;
    case Guard::TwoBelowTop: return y <= rows - 3;
    case Guard::TwoAboveBottom: return y >= 2;
    case Guard::Inner: return y >= 1 && y <= rows - 2;
    case Guard::TwoRight: return x >= 2;
    case Guard::FourLeft: return x <= cols - 4;
    case Guard::ThreeBelowTop: return y <= rows - 4;
    }
    return false;
}

} // namespace

namespace {

template <size_t N>
void runChecks(GameModel_Chessboard& model, const Check (&checks)[N], int x, int y)
{
    const GameModel_ChessItemInfo* anchor = model.getItemInfo(x, y);
    for (const Check& check : checks) {
        if (!guardHolds(check.guard, x, y, model.getCols(), model.getRows()))
            continue;
        if (!model.IsSame(anchor, x + check.same[0].dx, y + check.same[0].dy) ||
            !model.IsSame(anchor, x + check.same[1].dx, y + check.same[1].dy))
            continue;
        // A swap shifts two pieces, so the one being pushed out of the way has to be movable as
        // well.
        if (!model.canMove(x + check.swap[0].dx, y + check.swap[0].dy) ||
            !model.canMove(x + check.swap[1].dx, y + check.swap[1].dy))
            continue;
        // A tip is seven bytes: the direction, then three x, y pairs with the moving piece first.
        // The first row shape at anchor (3, 2) gives 1, 5, 1, 4, 2, 3, 2.
        GameModel_Chessboard::Bytes tip{uint8_t(check.direction)};
        for (const Cell& cell : check.record) {
            tip.push_back(uint8_t(x + cell.dx));
            tip.push_back(uint8_t(y + cell.dy));
        }
        model.m_vTips.push_back(std::move(tip));
    }
}

} // namespace

bool GameModel_Chessboard::findCanRemove()
{
    m_vTips.clear();
    const int cols = m_nCols;
    const int rows = m_nRows;
    // Row shapes reach two columns to the right, hence the limit of cols - 3; on a board narrower
    // than three columns this pass does nothing.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x <= cols - 3; ++x)
            runChecks(*this, kRowChecks, x, y);
    for (int x = 0; x <= cols - 2; ++x)
        for (int y = 0; y < rows; ++y)
            runChecks(*this, kColumnChecks, x, y);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < cols - 1;) {
            const bool pair = IsSame(getItemInfo(x, y), x + 1, y);
            if (pair)
                runChecks(*this, kRowPairChecks, x, y);
            // A pair is stepped over whole: after one at columns 0 and 1 the next anchor is column
            // 2, so columns 1 and 2 are not tried as a pair.
            x += pair ? 2 : 1;
        }
    for (int x = 0; x < cols; ++x)
        for (int y = 0; y < rows - 1;) {
            const bool pair = IsSame(getItemInfo(x, y), x, y + 1);
            if (pair)
                runChecks(*this, kColumnPairChecks, x, y);
            y += pair ? 2 : 1;
        }
    return !m_vTips.empty();
}
