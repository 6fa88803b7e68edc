/*
 * Runs SQL on a single SQLite connection and turns its rows into Cells. Each run or query
 * prepares, binds, steps and finalizes a statement of its own, so nothing but the connection lasts
 * between calls, and open has to come first. Failures show as false or as missing rows, not as
 * exceptions.
 */
#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {
namespace {

// An existing table is left as it is, so a column added here does not reach an older file. fb_id
// has no default: UNIQUE allows many NULLs, but would allow just one empty text.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS users (
    name TEXT PRIMARY KEY, device TEXT NOT NULL DEFAULT '', fb_id TEXT UNIQUE,
    money INTEGER NOT NULL DEFAULT 0, bean INTEGER NOT NULL DEFAULT 0,
    checkpoints TEXT NOT NULL DEFAULT '[]', created INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS records (
    user TEXT NOT NULL, id TEXT NOT NULL, data TEXT NOT NULL, PRIMARY KEY (user, id));
)";

void bind(sqlite3_stmt* statement, const std::vector<Cell>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i) {
        // SQLite counts parameters from 1, so values[0] fills the first question mark.
        const int slot = static_cast<int>(i) + 1;
        if (const auto* n = std::get_if<std::int64_t>(&values[i]))
            sqlite3_bind_int64(statement, slot, *n);
        else
            sqlite3_bind_text(statement, slot, std::get<std::string>(values[i]).c_str(), -1, SQLITE_TRANSIENT);
    }
}

Cell column(sqlite3_stmt* statement, int index)
{
    if (sqlite3_column_type(statement, index) == SQLITE_INTEGER)
        return sqlite3_column_int64(statement, index);
    // NULL gives a null pointer and is read as an empty text. The bytes last until the next step,
    // hence the copy.
    const auto* bytes = sqlite3_column_text(statement, index);
    return bytes ? std::string(reinterpret_cast<const char*>(bytes)) : std::string();
}

} // namespace

Database::~Database()
{
    // Also needed after a failed open, which can leave a handle behind.
    sqlite3_close(m_db);
}

bool Database::open(const std::string& path)
{
    if (sqlite3_open(path.c_str(), &m_db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(m_db, 2000);
    return sqlite3_exec(m_db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool Database::run(const std::string& sql, const std::vector<Cell>& values)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return false;
    bind(statement, values);
    const int result = sqlite3_step(statement);
    sqlite3_finalize(statement);
    return result == SQLITE_DONE || result == SQLITE_ROW;
}

std::vector<Row> Database::query(const std::string& sql, const std::vector<Cell>& values)
{
    std::vector<Row> rows;
    sqlite3_stmt* statement = nullptr;
    // A statement that cannot be prepared looks the same to the caller as one that finds nothing.
    if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    bind(statement, values);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        Row row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i)
            row.push_back(column(statement, i));
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

std::optional<Row> Database::first(const std::string& sql, const std::vector<Cell>& values)
{
    auto rows = query(sql, values);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::int64_t number(const Cell& cell)
{
    // Nothing is converted: the text "12" gives 0, and text() gives an empty string for an
    // integer.
    const auto* n = std::get_if<std::int64_t>(&cell);
    return n ? *n : 0;
}

std::string text(const Cell& cell)
{
    const auto* s = std::get_if<std::string>(&cell);
    return s ? *s : std::string();
}

} // namespace backend
