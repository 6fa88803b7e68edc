#include "GameLogic/Board/GameModel_Chessboard.h"
#include "tests/support/Paths.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

TEST(ShippedLevels, EveryOneLoadsIntoAPlayableBoard)
{
    const test::WritableFolder folder;
    std::filesystem::create_directories(folder.path() / "game_cfg");
    const auto built = test::buildFolder() / "res" / "map.db";
    ASSERT_TRUE(std::filesystem::exists(built)) << "the build compiles the levels first";
    std::filesystem::copy_file(built, folder.path() / "game_cfg" / "map.db");

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(built.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* ids = nullptr;
    sqlite3_prepare_v2(db, "select mapID from mapData order by mapID", -1, &ids, nullptr);
    int levels = 0;
    while (sqlite3_step(ids) == SQLITE_ROW) {
        const int id = sqlite3_column_int(ids, 0);
        GameModel_Chessboard model;
        ASSERT_TRUE(model.loadMapData(id)) << "level " << id;
        EXPECT_TRUE(model.findCanRemove()) << "level " << id << " starts with a move";
        EXPECT_FALSE(model.piece_check_canRemove()) << "level " << id << " starts with no line";
        EXPECT_FALSE(model.m_vGoals.empty()) << "level " << id;
        EXPECT_GT(model.getBaseSteps(), 0) << "level " << id;
        EXPECT_EQ(id, levels + 1) << "levels are numbered without gaps";
        ++levels;
    }
    sqlite3_finalize(ids);
    sqlite3_close(db);
    EXPECT_GE(levels, 6);
}
