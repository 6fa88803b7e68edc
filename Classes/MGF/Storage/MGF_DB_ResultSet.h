#pragma once

#include <string>
#include <vector>

namespace MGF_DB {

/// A whole query result: the column names and every row as strings (NULL reads as ""), with a cursor.
///
/// The cursor stands before the first row at 0, on a row from 1 to the row count, and after the last row at the row
/// count + 1. Columns are numbered from 1.
class ResultSet
{
public:
    virtual ~ResultSet() = default;

    /// Moves to the next row; true once past the last one.
    bool next();
    bool isEnd() const;
    bool frist();
    bool last();
    bool isFrist() const;
    bool isLast() const;
    bool begin();
    bool end();
    bool isBegin() const;

    int getRows() const;
    int getColumns() const;
    /// Whether the cursor stands on a row.
    bool isValid() const;
    bool isValidCol(int column) const;

    /// The current row's value, or "" off the rows or for a column that does not exist.
    std::string readString(int column) const;
    /// The first column of that name, case-sensitive.
    std::string readString(const std::string& name) const;
    /// The value read as a decimal integer; 0 when it is not one.
    int readInt(int column) const;
    int readInt(const std::string& name) const;

    void setColumnNames(std::vector<std::string> names);
    void addRow(std::vector<std::string> row);

private:
    std::vector<std::string> m_vColumnNames;
    std::vector<std::vector<std::string>> m_vRows;
    int m_nCursor = 0;
};

} // namespace MGF_DB
