/*
 * Runs SQL on one SQLite handle and turns rows into text. Statements with a caller-written
 * condition and no values go through run or a prepared query, while those with values go through
 * runBound, which binds them. Each path leaves its error text in m_strError. A query gathers its
 * rows in a ResultSet, which either goes to the caller or is lent to a handler through a
 * UserQuery. The public record methods check for an open handle before they touch the library.
 */
#include "MGF/Storage/MGF_DB_Connection.h"

#include "MGF/Storage/MGF_DB.h"
#include "MGF/Storage/MGF_IO.h"
#include "engine/core/Log.h"

#include <sqlite3.h>

namespace MGF_DB {
namespace {

// Names go into statements quoted as identifiers, with any quote inside doubled.
std::string quoted(const std::string& name)
{
    // A name such as a"b becomes "a""b", which SQLite reads as one identifier.
    std::string text = "\"";
    for (const char c : name) {
        text += c;
        if (c == '"')
            text += '"';
    }
    return text + "\"";
}

std::vector<std::string> texts(char** values, int count)
{
    std::vector<std::string> row;
    // A negative count cast to size_t would ask for an enormous reservation, so it is raised to 0
    // first.
    row.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i)
        row.emplace_back(values && values[i] ? values[i] : "");
    return row;
}

std::vector<std::string> rowOf(sqlite3_stmt* prepared, int columns)
{
    std::vector<std::string> row;
    row.reserve(static_cast<std::size_t>(columns));
    for (int column = 0; column < columns; ++column) {
        // The text is fetched before its byte count, because fetching may convert the value and
        // change its length. Using the length keeps zero bytes inside a value. NULL becomes an
        // empty text, so readers can't tell the two apart.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, column));
        row.emplace_back(text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(prepared, column)))
                              : std::string());
    }
    return row;
}

} // namespace

int s_db_isExisted(void* context, int count, char** values, char**)
{
    // The count arrives as decimal text without leading zeros, so its first character decides: "0"
    // is false, "10" is true.
    if (context)
        *static_cast<bool*>(context) = count > 0 && values && values[0] && values[0][0] != '0';
    return 0;
}

int s_db_readRecord(void* context, int count, char** values, char** names)
{
    auto* query = static_cast<UserQuery*>(context);
    if (query && query->getConnection())
        query->getConnection()->exec(query, count, values, names);
    // A result other than 0 would make sqlite3_exec stop and report an abort.
    return 0;
}

Connection::~Connection()
{
    // In a destructor a virtual call runs this class's close, not an override from a derived
    // class.
    close();
}

bool Connection::open(const std::string& name, const std::string&)
{
    // The old database is closed first, so it's gone even if the new one fails to open.
    close();
    const std::string path = MGF_IO::file_get_cfgPath(name);
    engine::log("db name:[%s]", path.c_str());
    // An empty path would make the library open a private temporary database and report success.
    const int code = path.empty() ? SQLITE_CANTOPEN : sqlite3_open(path.c_str(), &m_pDB);
    if (code == SQLITE_OK)
        return true;
    engine::log("open db[%s] failure, code[%d], msg[]", name.c_str(), code);
    return false;
}

void Connection::close()
{
    if (m_pDB) {
        sqlite3_close(m_pDB);
        // Clearing the handle makes a second close do nothing and lets isOpen report the change.
        m_pDB = nullptr;
    }
}

bool Connection::connected() const
{
    if (m_pDB)
        return true;
    engine::log("db not connection");
    return false;
}

bool Connection::run(const std::string& statement, int (*handler)(void*, int, char**, char**), void* context)
{
    char* message = nullptr;
    const int code = sqlite3_exec(m_pDB, statement.c_str(), handler, context, &message);
    // The library allocates the message and the caller must free it, so it is copied first.
    // Freeing null is harmless.
    m_strError = message ? message : "";
    sqlite3_free(message);
    return code == SQLITE_OK;
}

// Runs one statement with its values bound as text, in order; `count` receives the first column of the first row.
bool Connection::runBound(const std::string& statement, const std::vector<std::string>& values, long long* count)
{
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(m_pDB, statement.c_str(), -1, &prepared, nullptr);
    // Parameters count from 1, values from 0. SQLITE_TRANSIENT makes the library take its own copy
    // of each text. The loop stops at the first failure, including a failed prepare.
    for (std::size_t i = 0; code == SQLITE_OK && i < values.size(); ++i)
        code = sqlite3_bind_text(prepared, static_cast<int>(i + 1), values[i].c_str(),
                                 static_cast<int>(values[i].size()), SQLITE_TRANSIENT);
    if (code == SQLITE_OK) {
        // One step is enough: an update or delete without returned rows runs to its end in it, and
        // a count yields its single row.
        code = sqlite3_step(prepared);
        if (code == SQLITE_ROW && count)
            *count = sqlite3_column_int64(prepared, 0);
        if (code == SQLITE_ROW || code == SQLITE_DONE)
            code = SQLITE_OK;
    }
    // Read before the finalize, since a later library call may replace the message. Finalizing a
    // null statement does nothing.
    m_strError = code == SQLITE_OK ? "" : sqlite3_errmsg(m_pDB);
    sqlite3_finalize(prepared);
    return code == SQLITE_OK;
}

bool Connection::record_isExist(const std::string& table, const std::string& condition)
{
    if (!connected())
        return false;
    bool found = false;
    // The outcome of run isn't returned: a failed statement leaves found false, just like no
    // match. getErrorMessage tells them apart.
    run("select count(*) from " + table + " where " + condition, s_db_isExisted, &found);
    return found;
}

bool Connection::record_isExist(const std::string& table, const std::string& field, const std::string& value)
{
    if (!connected())
        return false;
    long long count = 0;
    const bool ran =
        runBound("select count(*) from " + quoted(table) + " where " + quoted(field) + " = ?", {value}, &count);
    // The count is looked at only after success, so a failure also reads as not existing.
    return ran && count > 0;
}

bool Connection::record_delete(const std::string& table, const std::string& condition)
{
    if (!connected())
        return false;
    return run("delete from " + table + " where " + condition, nullptr, nullptr);
}

bool Connection::record_delete(const std::string& table, const std::string& field, const std::string& value)
{
    if (!connected())
        return false;
    // True means the statement ran, even if it deleted no row.
    return runBound("delete from " + quoted(table) + " where " + quoted(field) + " = ?", {value}, nullptr);
}

ResultSet* Connection::record_query(const std::string& table, const std::string& condition)
{
    if (!connected())
        return nullptr;
    std::string statement = "select * from " + table;
    if (!condition.empty())
        statement += " where " + condition;

    // A prepared statement names its columns even when no row matches.
    sqlite3_stmt* prepared = nullptr;
    int code = sqlite3_prepare_v2(m_pDB, statement.c_str(), -1, &prepared, nullptr);
    auto result = std::make_unique<ResultSet>();
    if (code == SQLITE_OK) {
        const int columns = sqlite3_column_count(prepared);
        std::vector<std::string> names;
        names.reserve(static_cast<std::size_t>(columns));
        for (int column = 0; column < columns; ++column)
            names.emplace_back(sqlite3_column_name(prepared, column));
        result->setColumnNames(std::move(names));
        // The loop ends on SQLITE_DONE or on an error, and code keeps which one it was for the
        // check below.
        while ((code = sqlite3_step(prepared)) == SQLITE_ROW)
            result->addRow(rowOf(prepared, columns));
    }
    const bool done = code == SQLITE_DONE;
    m_strError = done ? "" : sqlite3_errmsg(m_pDB);
    sqlite3_finalize(prepared);
    // After an error partway, the rows read so far are freed with the unique_ptr, so a caller gets
    // the full result or null. An empty table gives a result with names and no rows.
    return done ? result.release() : nullptr;
}

bool Connection::record_query(const std::string& table, const std::string& condition, engine::Object* target,
                              UserQuery::Handler handler)
{
    // Takes ownership of the raw pointer the other overload returns. Null means no connection or a
    // failed statement, and the handler isn't called; a result without rows still reaches it.
    std::unique_ptr<ResultSet> result(record_query(table, condition));
    if (!result)
        return false;
    UserQuery query(this, target, std::move(handler));
    query.setResult(std::move(result));
    query.exec();
    return true;
}

bool Connection::record_update(const std::string& table, const std::string& condition,
                               const std::vector<std::string>& fields, const std::vector<std::string>& values)
{
    if (!connected())
        return false;
    // The pairing is by position. Two empty lists pass this check, but the statement then has
    // nothing after "set" and fails to prepare.
    if (fields.size() != values.size()) {
        engine::log("field's count is not eq value's count");
        return false;
    }
    std::string statement = "update " + quoted(table) + " set ";
    for (std::size_t i = 0; i < fields.size(); ++i)
        statement += (i ? ", " : "") + quoted(fields[i]) + " = ?";
    // The condition joins the statement unquoted and unbound, so it must be valid SQL from the
    // calling code.
    if (!condition.empty())
        statement += " where " + condition;
    return runBound(statement, values, nullptr);
}

void Connection::exec(UserQuery* query, int count, char** values, char** names)
{
    if (!query || !query->getResult())
        return;
    ResultSet* result = query->getResult();
    // A new result has no columns, so the first row brings the names; later rows of the same width
    // skip this.
    if (result->getColumns() != count)
        result->setColumnNames(texts(names, count));
    result->addRow(texts(values, count));
}

} // namespace MGF_DB
