/*
 * Finds standing lines of three or more and leaves them in m_vRemoveInfo. Rows and columns are
 * scanned into separate lists, then a row run and a column run that cross are merged into one
 * group. With lines in one direction alone the merge is skipped and the scan order kept; otherwise
 * the lists are copied back to front, rows before columns.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

namespace {

constexpr uint8_t kScanFusionStage = 1;

bool crosses(const GameModel_PieceRemove& row, const GameModel_PieceRemove& column)
{
    return column.rowFirst <= row.y && row.y <= column.rowLast && row.colFirst <= column.x && column.x <= row.colLast;
}

/// One crossing is joined per scan: the last row run that some column run crosses takes the latest such column
/// run, and every column run crossing it is dropped.
void joinOneCrossing(std::vector<GameModel_PieceRemove>& rows, std::vector<GameModel_PieceRemove>& columns)
{
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        bool joined = false;
        for (auto column = columns.end(); column != columns.begin();) {
            --column;
            if (!crosses(*row, *column))
                continue;
            if (!joined) {
                // The crossing test reads the row's y and column span, which stay unchanged, so
                // joining does not affect which column runs are dropped next. A row at y 2 over
                // columns 1 to 3, joined with a column at x 2 over rows 2 to 4, becomes a group at
                // (2, 2) with both spans.
                row->x = column->x;
                row->rowFirst = column->rowFirst;
                row->rowLast = column->rowLast;
                joined = true;
            }
            // erase returns the place after the dropped run, and the decrement at the top of the
            // loop then reaches the run before it.
            column = columns.erase(column);
        }
        if (joined)
            return;
    }
}

} // namespace

void GameModel_Chessboard::scanRows(std::vector<GameModel_PieceRemove>& rows)
{
    for (int y = 0; y < m_nRows; ++y) {
        for (int x = 0; x < m_nCols - 2;) {
            const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
            int end = x + 1;
            while (end < m_nCols && IsSame(piece, end, y))
                ++end;
            const int last = end - 1;
            // A run from x 2 that breaks at 5 has its last cell at 4, just long enough. The scan
            // goes on from that last cell.
            if (last >= x + 2) {
                rows.push_back({0, kScanFusionStage, uint8_t(x), uint8_t(y), uint8_t(x), uint8_t(last), 0, 0});
                x = last;
            } else {
                ++x;
            }
        }
    }
}

void GameModel_Chessboard::scanColumns(std::vector<GameModel_PieceRemove>& columns)
{
    for (int x = 0; x < m_nCols; ++x) {
        for (int y = 0; y < m_nRows - 2;) {
            const GameModel_ChessItemInfo* piece = getItemInfo(x, y);
            int end = y + 1;
            while (end < m_nRows && IsSame(piece, x, end))
                ++end;
            const int last = end - 1;
            if (last >= y + 2) {
                columns.push_back({0, kScanFusionStage, uint8_t(x), uint8_t(y), 0, 0, uint8_t(y), uint8_t(last)});
                y = last;
            } else {
                ++y;
            }
        }
    }
}

bool GameModel_Chessboard::piece_check_canRemove()
{
    m_vRemoveInfo.clear();
    std::vector<GameModel_PieceRemove> rows;
    std::vector<GameModel_PieceRemove> columns;
    scanRows(rows);
    scanColumns(columns);
    if (rows.empty() || columns.empty()) {
        m_vRemoveInfo = rows.empty() ? columns : rows;
        return !m_vRemoveInfo.empty();
    }
    joinOneCrossing(rows, columns);
    m_vRemoveInfo.assign(rows.rbegin(), rows.rend());
    m_vRemoveInfo.insert(m_vRemoveInfo.end(), columns.rbegin(), columns.rend());
    return true;
}
