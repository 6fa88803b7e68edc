/*
 * Checks the SQLite wrapper on a small database built anew for each test with the plain sqlite3
 * API. A connection runs queries, updates and deletes and hands rows back as a result set with a
 * cursor, which starts before the first row and moves with next(). A query either returns that
 * result to the caller, who owns it, or passes it once to a handler on an object. Failures show up
 * as null or false, some with a log line.
 */
#include "MGF/Storage/MGF_DB.h"

#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Object.h"
#include "tests/support/LogCapture.h"
#include "tests/support/WritableFolder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <memory>

namespace {

class MGF_DBTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // SQLite creates a missing database file but not a missing folder, so the folder has to
        // come first.
        MGF_IO::dir_create_writeDir(MGF_IO::file_get_cfgPath(""));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(MGF_IO::file_get_cfgPath("map.db").c_str(), &db), SQLITE_OK);
        // The rows cover the awkward reads: row 2 has a null goal, and row 3 has a size that
        // starts with digits but is no number.
        ASSERT_EQ(sqlite3_exec(db,
                               "create table mapData (mapID integer, size text, goal text, same text);"
                               "insert into mapData values (1, '9', 'a', 'x'), (2, '8', null, 'y'),"
                               "(3, '12abc', 'c', 'z');"
                               "create table empty (a text);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(db);
        ASSERT_TRUE(m_db.open("map.db", ""));
    }

    std::unique_ptr<MGF_DB::ResultSet> query(const std::string& table, const std::string& condition)
    {
        // record_query() returns a raw pointer that the caller must delete. A failed query gives
        // null, so the unique_ptr then tests as false.
        return std::unique_ptr<MGF_DB::ResultSet>(m_db.record_query(table, condition));
    }

    // Declared before the connection and so destroyed after it: the folder outlasts the connection
    // to the file inside it.
    test::WritableFolder m_folder;
    MGF_DB::Connection m_db;
};

struct Receiver : engine::Object
{
    // Reads the result during the call and neither keeps nor deletes it.
    void onRows(MGF_DB::ResultSet* result)
    {
        ++calls;
        rows = result->getRows();
        atStart = result->isBegin();
    }
    int calls = 0;
    // Starts at -1 so that an empty result, with 0 rows, can be told from a handler that never
    // ran.
    int rows = -1;
    bool atStart = false;
};

} // namespace

TEST_F(MGF_DBTest, WalksARowAndReadsItsColumns)
{
    const auto result = query("mapData", "mapID = 1");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->getRows(), 1);
    // The cursor is still before the first row, where reads give an empty text.
    EXPECT_FALSE(result->isValid());
    EXPECT_EQ(result->readString(1), "");
    // next() returns true when the walk is over, not when there is a row: false here on reaching
    // row 1, true below after passing it.
    EXPECT_FALSE(result->next());
    EXPECT_EQ(result->readInt(1), 1);
    EXPECT_EQ(result->readString(2), "9");
    EXPECT_EQ(result->readString("goal"), "a");
    // Columns count from 1 to 4 here, so 0, -1 and 5 lie outside and read as empty text.
    for (int column : {0, -1, 5})
        EXPECT_EQ(result->readString(column), "") << column;
    EXPECT_EQ(result->readString(""), "");
    // Column names are matched with their case, unlike in SQL itself.
    EXPECT_EQ(result->readString("GOAL"), "");
    EXPECT_TRUE(result->next());
    EXPECT_EQ(result->readString(1), "");
    EXPECT_TRUE(result->frist());
    // With a single row, the first is also the last.
    EXPECT_TRUE(result->isLast());
}

TEST_F(MGF_DBTest, NullAndNonNumbersReadAsEmptyAndZero)
{
    const auto result = query("mapData", "");
    ASSERT_TRUE(result);
    ASSERT_EQ(result->getRows(), 3);
    result->next();
    result->next();
    // Two steps lead to row 2, whose goal is null: empty as text and 0 as a number.
    EXPECT_EQ(result->readString(3), "");
    EXPECT_EQ(result->readInt(3), 0);
    result->next();
    // "12abc" gives 0 and not the 12 it begins with, so a text counts as a number only as a whole.
    EXPECT_EQ(result->readInt("size"), 0);
}

TEST_F(MGF_DBTest, AnEmptyResultHasColumnsAndNoRows)
{
    const auto result = query("mapData", "mapID = 99");
    // No matching row is not a failure: the result exists and knows its four columns. Its cursor
    // is at the start and at the end at once, so next() is over immediately and last() has nowhere
    // to go.
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getRows(), 0);
    EXPECT_EQ(result->getColumns(), 4);
    EXPECT_TRUE(result->isBegin());
    EXPECT_TRUE(result->isLast());
    EXPECT_TRUE(result->next());
    result->last();
    EXPECT_TRUE(result->isBegin());
}

TEST_F(MGF_DBTest, FailedStatementsGiveNullOrFalse)
{
    EXPECT_FALSE(query("missing", ""));
    EXPECT_FALSE(m_db.getErrorMessage().empty());
    // For record_query() an empty condition means every row, but here it gives false although the
    // table has rows.
    EXPECT_FALSE(m_db.record_isExist("mapData", ""));
    Receiver receiver;
    // The handler is not called for a failed query, so the return value is the only notice.
    EXPECT_FALSE(m_db.record_query("missing", "", &receiver, &Receiver::onRows));
    EXPECT_EQ(receiver.calls, 0);
    EXPECT_FALSE(m_db.record_update("missing", "", {"a"}, {"b"}));
}

TEST_F(MGF_DBTest, CountsRows)
{
    EXPECT_TRUE(m_db.record_isExist("mapData", "mapID = 1"));
    EXPECT_TRUE(m_db.record_isExist("mapData", "mapID > 0"));
    EXPECT_FALSE(m_db.record_isExist("mapData", "mapID = 0"));
    EXPECT_TRUE(m_db.record_isExist("mapData", "same", "y"));
    // The value is compared as one text, quote marks included, and no row holds it.
    EXPECT_FALSE(m_db.record_isExist("mapData", "same", "y' or '1'='1"));
}

TEST_F(MGF_DBTest, UpdatesWithBoundValues)
{
    const std::string quote = "it's \"odd\"; drop table mapData; --";
    EXPECT_TRUE(m_db.record_update("mapData", "mapID = 2", {"goal", "same"}, {quote, "w"}));
    const auto result = query("mapData", "mapID = 2");
    ASSERT_TRUE(result);
    result->next();
    // Reading back the same text, quotes and semicolon included, shows that values are bound and
    // not pasted into the statement.
    EXPECT_EQ(result->readString("goal"), quote);
    EXPECT_EQ(result->readString("same"), "w");

    const test::LogCapture log;
    // Two fields but one value: the update is turned down with a log line and no row is touched.
    EXPECT_FALSE(m_db.record_update("mapData", "", {"goal", "same"}, {"v"}));
    EXPECT_TRUE(log.contains("field's count is not eq value's count"));
}

TEST_F(MGF_DBTest, DeletesMatchingRows)
{
    EXPECT_TRUE(m_db.record_delete("mapData", "mapID = 1"));
    // Row 1 went by condition and row 3 by its value "z", so only row 2 is left.
    EXPECT_TRUE(m_db.record_delete("mapData", "same", "z"));
    const auto result = query("mapData", "");
    ASSERT_TRUE(result);
    EXPECT_EQ(result->getRows(), 1);
}

TEST_F(MGF_DBTest, HandsTheWholeResultToTheHandlerOnce)
{
    Receiver receiver;
    EXPECT_TRUE(m_db.record_query("mapData", "", &receiver, &Receiver::onRows));
    // One call covers the whole result, not one call per row, and the cursor is before the first
    // row so that the handler can walk it with next().
    EXPECT_EQ(receiver.calls, 1);
    EXPECT_EQ(receiver.rows, 3);
    EXPECT_TRUE(receiver.atStart);
    // A null receiver or an empty handler is no error: the query succeeds and nobody is called.
    EXPECT_TRUE(m_db.record_query("mapData", "", static_cast<Receiver*>(nullptr), &Receiver::onRows));
    EXPECT_TRUE(m_db.record_query("mapData", "", &receiver, MGF_DB::UserQuery::Handler()));
    EXPECT_EQ(receiver.calls, 1);
}

TEST_F(MGF_DBTest, AResultOutlivesItsConnection)
{
    auto result = query("mapData", "mapID = 3");
    // The rows must stay readable after this, so a result may be kept longer than the connection
    // it came from.
    m_db.close();
    ASSERT_TRUE(result);
    result->next();
    EXPECT_EQ(result->readString("goal"), "c");
}

TEST_F(MGF_DBTest, EveryOperationNeedsAnOpenDatabase)
{
    m_db.close();
    const test::LogCapture log;
    // After close() each operation gives null or false, even the update with no fields at all, and
    // the handler form does not call its receiver.
    EXPECT_FALSE(query("mapData", ""));
    EXPECT_FALSE(m_db.record_isExist("mapData", "mapID = 1"));
    EXPECT_FALSE(m_db.record_isExist("mapData", "mapID", "1"));
    EXPECT_FALSE(m_db.record_delete("mapData", "mapID = 1"));
    EXPECT_FALSE(m_db.record_update("mapData", "", {}, {}));
    Receiver receiver;
    EXPECT_FALSE(m_db.record_query("mapData", "", &receiver, &Receiver::onRows));
    EXPECT_TRUE(log.contains("db not connection"));
}

TEST_F(MGF_DBTest, OpeningANewNameMakesAnEmptyDatabase)
{
    MGF_DB::Connection db;
    EXPECT_TRUE(db.open("new.db", ""));
    EXPECT_TRUE(std::filesystem::exists(MGF_IO::file_get_cfgPath("new.db")));
    // The file exists but has no tables yet, so opening succeeds and the query fails.
    EXPECT_EQ(db.record_query("mapData", ""), nullptr);

    const test::LogCapture log;
    // A name that climbs out of the folder is refused and logged, where a plain new name would
    // have created a file.
    EXPECT_FALSE(db.open("../outside.db", ""));
    EXPECT_TRUE(log.contains("open db[../outside.db] failure"));
}
