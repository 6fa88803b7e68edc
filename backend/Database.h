#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace backend {

/// A value bound into a statement or read from a row.
using Cell = std::variant<std::int64_t, std::string>;
using Row = std::vector<Cell>;

/// The server's state: one SQLite file. Every statement takes its values as bound parameters, never as text.
class Database
{
public:
    /// Opens (or makes) the file and its tables; false when it cannot.
    bool open(const std::string& path);
    ~Database();

    bool run(const std::string& sql, const std::vector<Cell>& values = {});
    std::vector<Row> query(const std::string& sql, const std::vector<Cell>& values = {});
    std::optional<Row> first(const std::string& sql, const std::vector<Cell>& values = {});
    /// Runs `body` in one transaction, committed when it returns true.
    template <typename Body>
    bool transaction(Body body)
    {
        run("BEGIN IMMEDIATE");
        const bool ok = body();
        run(ok ? "COMMIT" : "ROLLBACK");
        return ok;
    }

private:
    sqlite3* m_db = nullptr;
};

std::int64_t number(const Cell& cell);
std::string text(const Cell& cell);

} // namespace backend
