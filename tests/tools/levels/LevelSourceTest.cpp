/*
 * Checks the compiler that turns level text into rows of the game's level table. One small level
 * serves as the base: it is parsed whole and compared column by column, then broken one line at a
 * time to check the line and wording of each fault. The last test compiles copies of it into an
 * SQLite file, reads them back, and compiles again with a duplicate level number.
 */
#include "tools/levels/LevelSource.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

const char* const kLevel = R"(// a small level
level 3
moves 12     // a comment after values
stars 100 120 140
goal cherry 10
goal stage:3 2
boss 50 2
drop cherry 2
drop orange 1
keep egg3 2
queue pear melon:1
stealth 1 intermittent 2 1 1 orange
boosters 1 6
board
  ? S@ #
  1+ ?~ ^
  .  g:1 ?_
end
)";

// Counts lines from 1 and keeps the newline, so an empty replacement leaves a blank line and the
// later numbers stay true. The number must be from 1 to 18.
std::string withLine(int number, const std::string& replacement)
{
    std::string text = kLevel;
    size_t begin = 0;
    for (int i = 1; i < number; ++i)
        begin = text.find('\n', begin) + 1;
    return text.replace(begin, text.find('\n', begin) - begin, replacement);
}

} // namespace

TEST(LevelSource, BecomesTheRowTheGameReads)
{
    levels::LevelError error;
    const auto row = levels::parseLevel(kLevel, "3.level", error);
    ASSERT_TRUE(row) << error.text();
    EXPECT_EQ(row->mapId, 3);
    // After a leading 0 come the level, the moves, the three star scores and the two boss values.
    EXPECT_EQ(row->description, "0,3,12,100,120,140,50,2");
    // A piece takes two numbers and its count a third: cherry is 1,0 and stage:3 is 8,3.
    EXPECT_EQ(row->goal, "1,0,10,8,3,2");
    EXPECT_EQ(row->dropRate, "1,0,2,2,0,1");
    EXPECT_EQ(row->keepGoal, "12,0,2");
    EXPECT_EQ(row->dropRule, "4,0,7,1");
    EXPECT_EQ(row->stealth, "1,13,2,1,1,2,0");
    EXPECT_EQ(row->canUsingProp, "1,6");
    // Bottom row first.
    EXPECT_EQ(row->map, "0,0,0,0,6,0,4,0,5,0,2,0,0,0,0,3,1,0");
    EXPECT_EQ(row->item, "0,0,11,1,255,0,1,0,255,0,0,0,255,0,8,0,0,0");
}

TEST(LevelSource, FaultsNameTheirLineAndReason)
{
    struct Case
    {
        int line;
        const char* text;
        const char* reason;
    } cases[] = {
        {2, "levle 3", "unknown key \"levle\""},
        {3, "moves many", "moves \"many\" is not a number"},
        {4, "stars 140 120 100", "stars must not fall"},
        {5, "goal plum 10", "piece \"plum\" is not a number"},
        {7, "boss 0 2", "boss hit points 0 is not from 1 to 65535"},
        {8, "drop cherry 300", "count 300 is not from 1 to 255"},
        // Five moves and the pieces are taken before a level; a bar that listed them would drift from the tool table.
        {13, "boosters 1 2", "booster 2 is not one of the booster bar's: 1 6 7 8 9 10"},
        {15, "  ? Q #", "unknown cell \"Q\""},
        {16, "  1+ ?~", "this row has 2 cells, the first has 3"},
        {17, "  . g:1 ?*", "unknown mark '*' in cell \"?*\""},
        {18, "", "the board has no \"end\""},
    };
    for (const Case& c : cases) {
        levels::LevelError error;
        EXPECT_FALSE(levels::parseLevel(withLine(c.line, c.text), "bad.level", error)) << c.reason;
        // Compares the whole message, so a changed wording in the parser has to be changed here as
        // well.
        EXPECT_EQ(error.text(), "bad.level:" + std::to_string(c.line) + ": " + c.reason);
    }
    levels::LevelError error;
    // Both goal lines must go, since one alone would satisfy the parser; 14 is the length of the
    // second.
    std::string goalless = withLine(5, "");
    goalless = goalless.replace(goalless.find("goal stage:3 2"), 14, "");
    EXPECT_FALSE(levels::parseLevel(goalless, "x", error));
    EXPECT_EQ(error.reason, "no \"goal\"");
    // The rows are equally wide, so the fault is the shape of the board and not a short row.
    EXPECT_FALSE(
        levels::parseLevel("level 1\nmoves 3\nstars 1 2 3\ngoal 1 1\nboard\n ? ?\n ? ?\n ? ?\nend\n", "x", error));
    EXPECT_EQ(error.reason, "the board has 3 rows of 2: boards are square");
}

TEST(LevelSource, CompilesIntoTheLevelTableAndKeepsTheOldOneOnFaults)
{
    const test::TempFolder folder;
    const auto first = folder.write("1.level", withLine(2, "level 1"));
    const auto second = folder.write("2.level", withLine(2, "level 2"));
    const auto database = folder.path() / "map.db";
    ASSERT_TRUE(levels::compileLevels({first, second}, database).empty());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "select count(*), min(goal) from mapData", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 2);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(query, 1)), "1,0,10,8,3,2");
    // SQLite refuses to close a connection that still has an open statement, so the query goes
    // first.
    sqlite3_finalize(query);
    sqlite3_close(db);

    const auto twin = folder.write("3.level", withLine(2, "level 2"));
    const auto errors = levels::compileLevels({first, second, twin}, database);
    ASSERT_EQ(errors.size(), 1u);
    // The fault is laid to the later file and names the earlier one that holds the number.
    EXPECT_EQ(errors[0].text(), twin.string() + ":1: level 2 is also " + second.string());
    EXPECT_TRUE(std::filesystem::exists(database)) << "the old database stays";
}
