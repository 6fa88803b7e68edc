/*
 * Compiles level sources into one SQLite file. Each source is read whole and parsed into a row,
 * and faults are gathered over all the sources, so that one run can report problems from several
 * files. Rows reach the disk only when the gathered list is empty: they go into a new database in
 * a single transaction, and that file then takes the target's place. An empty result means
 * success.
 */
#include "tools/levels/LevelSource.h"

#include <sqlite3.h>

#include <fstream>
#include <map>
#include <sstream>

namespace levels {
namespace {

// The insert in writeRows names no columns, so its values bind by position: a change of order or
// number here must be made there too.
constexpr const char* kSchema = "create table mapData(mapID integer primary key, description text, goal text, "
                                "dropRule text, keepGoal text, dropRate text, stealth text, canUsingProp text, "
                                "map text, item text)";

/// Closes the database however the writing ends.
struct Database
{
    sqlite3* handle = nullptr;
    ~Database() { sqlite3_close(handle); }
};

bool writeRows(const std::vector<LevelRow>& rows, const std::filesystem::path& file, std::string& problem)
{
    // Closes on return, before compileLevels renames or removes the file, so the message is copied
    // into problem while the handle is still open.
    Database db;
    if (sqlite3_open(file.c_str(), &db.handle) != SQLITE_OK ||
        sqlite3_exec(db.handle, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(db.handle, "begin", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db.handle);
        return false;
    }
    for (const LevelRow& row : rows) {
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db.handle, "insert into mapData values(?,?,?,?,?,?,?,?,?,?)", -1, &insert, nullptr);
        sqlite3_bind_int(insert, 1, row.mapId);
        int column = 2;
        for (const std::string* text : {&row.description, &row.goal, &row.dropRule, &row.keepGoal, &row.dropRate,
                                        &row.stealth, &row.canUsingProp, &row.map, &row.item})
            sqlite3_bind_text(insert, column++, text->c_str(), -1, SQLITE_TRANSIENT);
        const bool stored = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_finalize(insert);
        if (!stored) {
            problem = sqlite3_errmsg(db.handle);
            return false;
        }
    }
    if (sqlite3_exec(db.handle, "commit", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = sqlite3_errmsg(db.handle);
        return false;
    }
    return true;
}

} // namespace

std::vector<LevelError> compileLevels(const std::vector<std::filesystem::path>& sources,
                                      const std::filesystem::path& database)
{
    std::vector<LevelError> errors;
    std::vector<LevelRow> rows;
    std::map<int, std::string> seen;
    for (const auto& source : sources) {
        std::ifstream in(source, std::ios::binary);
        if (!in) {
            errors.push_back({source.string(), 0, "cannot be read"});
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        LevelError error;
        if (auto row = parseLevel(text.str(), source.string(), error)) {
            // emplace keeps the first owner of a number, so a third source with level 7 is also
            // reported against the first.
            if (const auto [other, fresh] = seen.emplace(row->mapId, source.string()); !fresh)
                errors.push_back(
                    {source.string(), 1, "level " + std::to_string(row->mapId) + " is also " + other->second});
            rows.push_back(*row);
        } else {
            errors.push_back(error);
        }
    }
    if (!errors.empty())
        return errors;
    // Written beside the target and moved over it, so that a failed build leaves the old database whole.
    const std::filesystem::path partial = database.string() + ".partial";
    std::error_code ignored;
    // A leftover from an interrupted run may already hold mapData, and creating the table again
    // would fail.
    std::filesystem::remove(partial, ignored);
    std::string problem;
    if (!writeRows(rows, partial, problem)) {
        std::filesystem::remove(partial, ignored);
        errors.push_back({database.string(), 0, problem});
        return errors;
    }
    // Sets or clears the error code itself, so the outcome of the earlier remove does not count
    // here.
    std::filesystem::rename(partial, database, ignored);
    if (ignored)
        errors.push_back({database.string(), 0, ignored.message()});
    return errors;
}

} // namespace levels
