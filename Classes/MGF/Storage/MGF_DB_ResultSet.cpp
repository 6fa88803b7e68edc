/*
 * Holds rows of text and a cursor over them. With n rows the cursor runs from 0, before the first,
 * through 1 to n, up to n + 1, past the last. Reads work on the current row, with columns also
 * counted from 1, and give an empty text or 0 where there is nothing to read.
 */
#include "MGF/Storage/MGF_DB_ResultSet.h"

#include "MGF/Util/MGF_Helper.h"

#include <algorithm>

namespace MGF_DB {

bool ResultSet::next()
{
    if (!isEnd())
        ++m_nCursor;
    // True means the cursor is past the last row. With two rows, calls from the start give false,
    // false, true, and further calls stay there.
    return isEnd();
}

bool ResultSet::isEnd() const
{
    return m_nCursor == getRows() + 1;
}

bool ResultSet::frist()
{
    // Without rows, position 1 is already the end, so isValid is false despite the returned true.
    m_nCursor = 1;
    return true;
}

bool ResultSet::last()
{
    m_nCursor = getRows();
    return true;
}

bool ResultSet::isFrist() const
{
    return m_nCursor == 1;
}

bool ResultSet::isLast() const
{
    return m_nCursor == getRows();
}

bool ResultSet::begin()
{
    m_nCursor = 0;
    return true;
}

bool ResultSet::end()
{
    m_nCursor = getRows() + 1;
    return true;
}

bool ResultSet::isBegin() const
{
    return m_nCursor == 0;
}

int ResultSet::getRows() const
{
    return static_cast<int>(m_vRows.size());
}

int ResultSet::getColumns() const
{
    return static_cast<int>(m_vColumnNames.size());
}

bool ResultSet::isValid() const
{
    return m_nCursor >= 1 && m_nCursor <= getRows();
}

bool ResultSet::isValidCol(int column) const
{
    return column >= 1 && column <= getColumns();
}

std::string ResultSet::readString(int column) const
{
    if (!isValid() || !isValidCol(column))
        return {};
    const auto& row = m_vRows[static_cast<std::size_t>(m_nCursor - 1)];
    const auto index = static_cast<std::size_t>(column - 1);
    // A row may be shorter than the list of names; the absent cells read as empty.
    return index < row.size() ? row[index] : std::string();
}

std::string ResultSet::readString(const std::string& name) const
{
    if (!isValid() || name.empty())
        return {};
    // The match is case-sensitive, and of two equal names the first wins.
    const auto found = std::ranges::find(m_vColumnNames, name);
    if (found == m_vColumnNames.end())
        return {};
    return readString(static_cast<int>(found - m_vColumnNames.begin()) + 1);
}

int ResultSet::readInt(int column) const
{
    // An unreadable position gives an empty text, for which 0 is the fallback.
    return MGF_Helper::string_atoi(readString(column), 0);
}

int ResultSet::readInt(const std::string& name) const
{
    return MGF_Helper::string_atoi(readString(name), 0);
}

void ResultSet::setColumnNames(std::vector<std::string> names)
{
    m_vColumnNames = std::move(names);
}

void ResultSet::addRow(std::vector<std::string> row)
{
    m_vRows.push_back(std::move(row));
}

} // namespace MGF_DB
