/*
 * Checks how a level gets from its database row to a playable board, including rows that are
 * short, out of range or nonsense. Most tests pass the nine text columns straight to loadMapRow;
 * the others write a real SQLite file into a temporary folder and load by level number. Folder and
 * file have to be in place before loadMapData is called. One test fills 120 levels with random
 * text and plays a few rule steps on those that load.
 */
#include "GameLogic/Board/GameModel_Chessboard.h"

#include "MGF/Storage/MGF_IO.h"
#include "tests/GameLogic/Board/BoardPicture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <random>

namespace {

using Row = std::vector<std::string>;

/// Pieces left to chance on every cell of any board.
std::string randomPieces()
{
    // One pair for each cell of the largest board. On a smaller board the surplus pairs are
    // ignored, so the same text fits any side.
    std::string text = "255,0";
    for (int i = 1; i < GameModel_Chessboard::kMaxSide * GameModel_Chessboard::kMaxSide; ++i)
        text += ",255,0";
    return text;
}

/// A level row: description, goals, drop rules, keep goals, drop rates, stealth, boosters, cells, pieces.
Row row(std::string description, std::string goals = "1,0,20", std::string cells = "",
        std::string pieces = randomPieces())
{
    // The defaults make a valid level, so a test names just the columns it is about. The position
    // in this list decides what a text means.
    return {std::move(description), std::move(goals), "", "", "1,0,1,2,0,1,3,0,1,4,0,1", "", "1,6,0,8",
            std::move(cells),       std::move(pieces)};
}

/// Writes the level database where the game looks for it.
void writeDatabase(const std::vector<std::pair<int, Row>>& rows)
{
    sqlite3* db = nullptr;
    // ASSERT leaves just this helper when it fails, not the calling test. SQLite creates a missing
    // file but not a missing folder, so game_cfg must exist already.
    ASSERT_EQ(sqlite3_open(MGF_IO::file_get_cfgPath("map.db").c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "create table mapData(mapID integer, description text, goal text, dropRule text, keepGoal text, "
                 "dropRate text, stealth text, canUsingProp text, map text, item text)",
                 nullptr, nullptr, nullptr);
    for (const auto& [id, columns] : rows) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db, "insert into mapData values(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        sqlite3_bind_int(insert, 1, id);
        // SQLite numbers parameters from 1 and the first is the level id, so column i belongs to
        // parameter i + 2. SQLITE_TRANSIENT makes SQLite copy the text.
        for (size_t i = 0; i < columns.size(); ++i)
            sqlite3_bind_text(insert, int(i + 2), columns[i].c_str(), -1, SQLITE_TRANSIENT);
        ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_finalize(insert);
    }
    sqlite3_close(db);
}

} // namespace

TEST(LevelLoading, ReadsTheLevelValuesAndLists)
{
    GameModel_Chessboard model;
    // The goal text holds three groups: 1,0,20 is kept, 0,0,5 has no type and 3,1,0 has no count.
    ASSERT_TRUE(model.loadMapRow(12, row("0,8,25,30,60,90,0,0", "1,0,20,0,0,5,3,1,0")));
    EXPECT_EQ(model.getCols(), 8);
    EXPECT_EQ(model.getBaseSteps(), 25);
    EXPECT_EQ(model.getStar(2), 90);
    EXPECT_EQ(model.getBossID(), 0);
    EXPECT_EQ(model.getMapId(), 12);
    ASSERT_EQ(model.m_vGoals.size(), 1u) << "a goal of no type or no count is skipped";
    EXPECT_EQ(model.m_vGoals[0].required, 20);
    // The booster column "1,6,0,8" ends at the 0, so 8 is not read.
    EXPECT_EQ(model.m_vCanUsingProp, (GameModel_Chessboard::Bytes{1, 6}));
    EXPECT_TRUE(model.findCanRemove());
    EXPECT_FALSE(model.piece_check_canRemove());
}

TEST(LevelLoading, DrawsTheCellsAndPieces)
{
    GameModel_Chessboard model;
    // 3 x 3, bottom row first: a spawner, a locked cell, grass, polluted land and a cell with no land.
    ASSERT_TRUE(model.loadMapRow(1, row("0,3,20,30,60,90", "1,0,5", "2,0,0,3,4,0,5,0,6,0,0,0,0,0,0,0,0,0",
                                        "255,0,255,0,255,0,8,1,255,0,255,0,3,21,255,0,255,0")));
    EXPECT_FALSE(model.getRuleInfo(0, 0)->canPlace());
    EXPECT_EQ(model.m_vSpawners, (GameModel_Chessboard::Bytes{0}));
    EXPECT_TRUE(model.getItemInfo(0, 0)->isNull()) << "no piece where there is no cell";
    EXPECT_TRUE(model.getRuleInfo(1, 0)->isLockSky());
    EXPECT_EQ(model.getRuleInfo(2, 0)->m_nLand, CellLand::Fertilized);
    EXPECT_EQ(model.getRuleInfo(0, 1)->m_nLand, CellLand::Polluted);
    EXPECT_EQ(model.getRuleInfo(1, 1)->m_nLand, CellLand::None);
    // Pieces come as type and stage pairs in cell order. The fourth pair, 8,1, is index 3, or
    // (0,1) on three columns; the seventh, 3,21, is index 6, or (0,2).
    EXPECT_EQ(model.getItemInfo(0, 1)->m_nType, PieceType::Stage);
    EXPECT_TRUE(model.getItemInfo(0, 1)->isResetFixed());
    EXPECT_EQ(model.getItemInfo(0, 2)->getBoomCountdown(), 1) << "stage 21 is a bomb";
    // A piece named by the level locks its cell against the arranger, while one left to chance
    // stays free to be exchanged.
    EXPECT_TRUE(model.getRuleInfo(0, 1)->m_bCombLocked);
    EXPECT_FALSE(model.getRuleInfo(1, 2)->m_bCombLocked);
}

TEST(LevelLoading, RefusesBoardsThatCannotBeAndBossesWithoutHitPoints)
{
    // The sides 0, 17 and -3 are out of range. The last description has a valid side but names
    // boss 3 with 0 hit points.
    for (const char* description : {"0,0,20,30,60,90", "0,17,20,30,60,90", "0,-3,20,30,60,90", "0,5,20,30,60,90,0,3"}) {
        GameModel_Chessboard model;
        EXPECT_FALSE(model.loadMapRow(4, row(description))) << description;
        EXPECT_EQ(model.cellCount(), 0) << description;
    }
    GameModel_Chessboard model;
    // 16 is the largest side, giving 16 x 16 = 256 cells, and a boss with 900 hit points is
    // accepted.
    EXPECT_TRUE(model.loadMapRow(4, row("0,16,20,30,60,90,900,3")));
    EXPECT_EQ(model.cellCount(), 256);
    // The same model is loaded again. The three values are too few to build a board, so the 16
    // columns stay, but the base moves do not survive and read 0.
    EXPECT_TRUE(model.loadMapRow(5, row("1,1,1", "")));
    EXPECT_EQ(model.getCols(), 16) << "a short description keeps the board";
    EXPECT_EQ(model.getBaseSteps(), 0);
}

TEST(LevelLoading, ColumnsReadLikeTheyAreWritten)
{
    GameModel_Chessboard model;
    // A 0 in first place ends the list at once.
    model.init_canUsingPropInfo({0});
    EXPECT_TRUE(model.m_vCanUsingProp.empty());
    std::vector<GameModel_ItemGoal> goals;
    // In groups of three: 256 does not fit the type's byte and becomes 0, 65536 does not fit the
    // 16-bit count and becomes 0, and 2,1,7 is kept. The 9 begins a group that is never completed.
    GameModel_Chessboard::init_goalInfo({256, 0, 5, 1, 0, 65536, 2, 1, 7, 9}, goals);
    ASSERT_EQ(goals.size(), 1u) << "values that wrap to 0 are skipped too; the rest of a group is dropped";
    EXPECT_EQ(goals[0].type, 2);
    EXPECT_EQ(goals[0].subType, 1);
    ASSERT_TRUE(model.loadMapRow(2, row("0,4,20,30,60,90", "1,  2")));
    EXPECT_TRUE(model.m_vGoals.empty()) << "\"1\", \"  2\": the second is no number and reads 0";
}

TEST(LevelLoading, ComesFromTheLevelDatabase)
{
    const test::WritableFolder folder;
    std::filesystem::create_directories(folder.path() / "game_cfg");
    // Level 2 is written twice on purpose, since a level must have exactly one row to load.
    writeDatabase({{1, row("0,6,22,30,60,90", "2,0,15")}, {2, row("0,7,20,30,60,90")}, {2, row("0,7,20,30,60,90")}});
    GameModel_Chessboard model;
    ASSERT_TRUE(model.loadMapData(1));
    EXPECT_EQ(model.getCols(), 6);
    EXPECT_EQ(model.getBaseSteps(), 22);
    EXPECT_FALSE(model.loadMapData(2)) << "two rows for one level";
    EXPECT_FALSE(model.loadMapData(3));
    // The level number is kept even though loading it failed.
    EXPECT_EQ(model.getMapId(), 3);
    // The remembered level 3 has no row, so trying it again fails as well.
    EXPECT_TRUE(model.retry() == false);
    std::vector<GameModel_ItemGoal> goals;
    // The result is a status: 4 when the level was read, 3 when it has no row, and 2, seen in the
    // test of damaged files, when the database cannot be read. The call is static and needs no
    // model.
    EXPECT_EQ(GameModel_Chessboard::getCheckInfo(1, goals), 4);
    ASSERT_EQ(goals.size(), 1u);
    EXPECT_EQ(goals[0].required, 15);
    EXPECT_EQ(GameModel_Chessboard::getCheckInfo(9, goals), 3);
}

TEST(LevelLoading, AnyRowLoadsOrFailsCleanly)
{
    const test::WritableFolder folder;
    std::filesystem::create_directories(folder.path() / "game_cfg");
    // A fixed seed makes the same 120 rows on each run, so a failure can be repeated.
    std::mt19937 random(99);
    const auto number = [&]() -> std::string {
        // Five of the eight outcomes are awkward: any int, a negative, an empty text, a text that
        // is no number, and a number too long for any integer type. The other three give 0 to 39,
        // so that enough levels stay usable.
        switch (random() % 8) {
        case 0: return std::to_string(int(random()));
        case 1: return "-" + std::to_string(random() % 300);
        case 2: return "";
        case 3: return " x";
        case 4: return "99999999999999999999";
        default: return std::to_string(random() % 40);
        }
    };
    // Gives 0 to longest - 1 values, so the text can also be empty.
    const auto list = [&](size_t longest) {
        std::string text;
        const size_t count = random() % longest;
        for (size_t i = 0; i < count; ++i)
            text += (i ? "," : "") + number();
        return text;
    };
    std::vector<std::pair<int, Row>> rows;
    for (int id = 1; id <= 120; ++id) {
        Row columns;
        // The side is drawn from 0 to 19, which goes past both ends of the allowed 1 to 16. In
        // about a quarter of the rows the whole description is random instead.
        std::string description = "0," + std::to_string(random() % 20) + "," + list(9);
        if (random() % 4 == 0)
            description = list(12);
        columns.push_back(description);
        // Eight columns follow the description. The last two, cells and pieces, get up to 599
        // values, more than the 512 that a board of 16 x 16 takes at two for each cell.
        for (int i = 0; i < 8; ++i)
            columns.push_back(list(i >= 6 ? 600 : 40));
        // About a third of the rows get proper drop rates, so that new pieces can be made on some
        // of the boards.
        if (random() % 3 == 0)
            columns[4] = "1,0,5,2,0,5,3,0,5";
        rows.push_back({id, columns});
    }
    writeDatabase(rows);
    int loaded = 0;
    for (int id = 1; id <= 120; ++id) {
        GameModel_Chessboard model;
        // Refusing a row is a correct answer here; what counts is that the call returns.
        if (!model.loadMapData(id))
            continue;
        ++loaded;
        // A loaded level must stand a few rounds of the rules.
        model.findCanRemove();
        // The steps follow the order of a round: runs are marked, counted, allowed to change their
        // surroundings and then removed, and the builder afterwards fills the gaps. Nothing is
        // compared, since the point is to get through them on odd boards.
        model.piece_check_canRemove();
        model.calculate_removePiece();
        model.piece_changeStatusWithRemove();
        model.piece_remove_allWillRemovePiece();
        for (int i = 0; i < model.cellCount(); ++i)
            model.piece_builder();
        GameModel_Chessboard::Bytes vanished, appeared, cells;
        model.refreshInfo_intermittent(vanished, appeared);
        model.chessboard_reset_comb(cells);
    }
    // If nearly all rows were refused, the steps above would hardly run, and the test would pass
    // without showing much.
    EXPECT_GT(loaded, 30);
}

TEST(LevelLoading, DamagedDatabasesFailCleanly)
{
    const test::WritableFolder folder;
    const auto file = folder.path() / "game_cfg" / "map.db";
    GameModel_Chessboard model;
    std::vector<GameModel_ItemGoal> goals;
    // 4096 equal bytes lack the header SQLite expects, so opening may succeed but reading must
    // fail.
    folder.write("game_cfg/map.db", std::string(4096, '\x5a'));
    EXPECT_FALSE(model.loadMapData(1)) << "not a database at all";
    EXPECT_EQ(GameModel_Chessboard::getCheckInfo(1, goals), 2);

    // The damaged file has to go first; otherwise SQLite would open it again and the table could
    // not be created.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // The table has two of the ten columns, and the description has three values: enough for a row
    // to be found, too few for a board.
    sqlite3_exec(db, "create table mapData(mapID integer, description text); insert into mapData values(1, '0,4,9')",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_TRUE(model.loadMapData(1)) << "missing columns read as empty";
    EXPECT_EQ(model.cellCount(), 0) << "and a short description builds no board";
    EXPECT_TRUE(model.m_vGoals.empty());
}
