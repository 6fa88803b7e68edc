#pragma once

#include "MGF/Storage/MGF_DB_UserQuery.h"

#include <memory>
#include <string>
#include <vector>

struct sqlite3;

namespace MGF_DB {

class ResultSet;

/// One SQLite database in the configuration folder of the writable directory.
///
/// Conditions are SQL written by the calling code and become where clauses as they stand. Values that come from
/// anywhere else (the field forms and the update) are bound as parameters, never written into the statement.
class Connection
{
public:
    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    virtual ~Connection();

    /// Opens (or creates) `name` in "game_cfg/". `unused` takes no part.
    virtual bool open(const std::string& name, const std::string& unused);
    virtual void close();
    bool isOpen() const { return m_pDB != nullptr; }

    /// Whether "select count(*) from table where condition" counts a row.
    virtual bool record_isExist(const std::string& table, const std::string& condition);
    virtual bool record_isExist(const std::string& table, const std::string& field, const std::string& value);
    /// Deletes the rows that match; true when the statement ran.
    virtual bool record_delete(const std::string& table, const std::string& condition);
    virtual bool record_delete(const std::string& table, const std::string& field, const std::string& value);
    /// Calls `handler` once with every row, cursor before the first; the result set is gone when it returns. False
    /// when the statement could not be run.
    virtual bool record_query(const std::string& table, const std::string& condition, engine::Object* target,
                              UserQuery::Handler handler);
    /// Every row of the table (that matches, for a non-empty condition), or null; the caller owns the result.
    virtual ResultSet* record_query(const std::string& table, const std::string& condition);
    /// Sets each field to its paired value on the rows that match (every row for an empty condition). False when the
    /// lists differ in length or the statement failed.
    virtual bool record_update(const std::string& table, const std::string& condition,
                               const std::vector<std::string>& fields, const std::vector<std::string>& values);
    /// Adds one row, from the library's row callback, to the query's result.
    virtual void exec(UserQuery* query, int count, char** values, char** names);

    /// The member-function form of the handler query.
    template <typename Target>
    bool record_query(const std::string& table, const std::string& condition, Target* target,
                      void (Target::*handler)(ResultSet*))
    {
        UserQuery::Handler bound;
        if (handler)
            bound = [target, handler](ResultSet* result) { (target->*handler)(result); };
        return record_query(table, condition, static_cast<engine::Object*>(target), std::move(bound));
    }

    /// The library's message for the most recent statement; empty after one that succeeded.
    const std::string& getErrorMessage() const { return m_strError; }

private:
    bool connected() const;
    bool run(const std::string& statement, int (*handler)(void*, int, char**, char**), void* context);
    bool runBound(const std::string& statement, const std::vector<std::string>& values, long long* count);

    sqlite3* m_pDB = nullptr;
    std::string m_strError;
};

} // namespace MGF_DB
