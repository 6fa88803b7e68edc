/*
 * Fetches level rows from the database, either to load a level into the board or to read just the
 * goals of one. Both paths open their own connection, query by map id and insist on exactly one
 * matching row before reading it.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "MGF/Storage/MGF_DB_Connection.h"
#include "MGF/Storage/MGF_DB_ResultSet.h"
#include "MGF/Util/MGF_Helper.h"
#include "engine/core/Log.h"

#include <memory>

// Levels live in the read-only level database, one row of the table "mapData" per level, found by its "mapID".

namespace {

constexpr const char* kDatabase = "map.db";
constexpr const char* kTable = "mapData";
constexpr int kFirstColumn = 2; ///< column 1 is not read
constexpr int kLastColumn = 10;
constexpr int kGoalColumn = 3;

} // namespace

bool GameModel_Chessboard::loadMapData(int mapId)
{
    MGF_DB::Connection db;
    if (!db.open(kDatabase, ""))
        return false;
    // Declared after the connection, so the result set is destroyed before it on every return.
    std::unique_ptr<MGF_DB::ResultSet> row(db.record_query(kTable, engine::format("mapID = %d", mapId)));
    if (!row)
        return false;
    m_nMapId = uint16_t(mapId);
    if (row->getRows() != 1)
        return false;
    row->next();
    // Column n lands at index n - 2, so the goal column, 3, becomes columns[1].
    std::vector<std::string> columns;
    for (int column = kFirstColumn; column <= kLastColumn; ++column)
        columns.push_back(row->readString(column));
    return loadMapRow(mapId, columns);
}

int GameModel_Chessboard::getCheckInfo(int mapId, std::vector<GameModel_ItemGoal>& goals)
{
    // Callers receive these as plain numbers from 1 to 4; goals is handed to the parser only on
    // the path that returns 4.
    enum Status
    {
        NotOpened = 1,
        NoResult,
        NotOneRow,
        Read
    };
    MGF_DB::Connection db;
    if (!db.open(kDatabase, ""))
        return NotOpened;
    std::unique_ptr<MGF_DB::ResultSet> all(db.record_query(kTable, engine::format("mapID = %d", mapId)));
    if (!all)
        return NoResult;
    if (all->getRows() != 1)
        return NotOneRow;
    all->next();
    const std::string text = all->readString(kGoalColumn);
    // The goal column is comma-separated integers: "5,0,20" becomes the three values 5, 0 and 20.
    std::vector<int> values;
    MGF_Helper::string_splitInt(text, values, ",");
    init_goalInfo(values, goals);
    engine::log("map info :goal[%s]", text.c_str());
    return Read;
}
