/*
 * Stores a sheet as sparse rows, each a vector of cells sorted by column, and reads them back by
 * type. The write methods build a Cell and hand it to put, which checks the grid limits, grows the
 * row list and keeps the order. The read methods go through find, whose binary search relies on
 * that order, and fall back to a neutral value when no fitting cell is there.
 */
#include "platform/WorkbookSheet.h"

#include "platform/Workbook.h"
#include "platform/WorkbookFormat.h"

#include <algorithm>

namespace {
// The limits of the Office Open XML sheet grid.
const int kMaxRows = 1048576;
// Both limits are exclusive, so the last valid indices are 1048575 and 16383.
const int kMaxColumns = 16384;

bool columnBefore(const WorkbookSheet::PlacedCell& placed, int column)
{
    return placed.column < column;
}

}  // namespace

int WorkbookSheet::lastRow() const
{
    return int(m_rows.size());
}

int WorkbookSheet::lastCol() const
{
    // m_lastColumn starts at -1, so a sheet without cells gives 0.
    return m_lastColumn + 1;
}

const WorkbookSheet::Cell* WorkbookSheet::find(int row, int column) const
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return nullptr;
    const Row& cells = m_rows[size_t(row)];
    const auto it = std::lower_bound(cells.cbegin(), cells.cend(), column, columnBefore);
    // The search gives the first cell at or after the column, so the match must be checked: with
    // cells in columns 2 and 5, asking for 3 lands on 5 and yields nullptr.
    return it != cells.cend() && it->column == column ? &it->cell : nullptr;
}

WorkbookSheet::CellType WorkbookSheet::cellType(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell ? cell->type : CellEmpty;
}

double WorkbookSheet::readNum(int row, int column) const
{
    const Cell* cell = find(row, column);
    // Booleans are stored as 0.0 or 1.0 in number, so they read as numbers too.
    return cell && (cell->type == CellNumber || cell->type == CellBoolean) ? cell->number : 0.0;
}

QString WorkbookSheet::readStr(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell && cell->type == CellString ? cell->text : QString();
}

bool WorkbookSheet::readBool(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell && cell->type == CellBoolean && cell->number != 0.0;
}

bool WorkbookSheet::isDate(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell && cell->type == CellNumber && cell->format && m_book
           && m_book->isDateFormat(cell->format->numFormat());
}

const WorkbookFormat* WorkbookSheet::cellFormat(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell ? cell->format : nullptr;
}

bool WorkbookSheet::put(int row, int column, Cell cell)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return false;
    // Writing row 9 into a sheet of 3 rows makes 10, with rows 3 to 8 left empty.
    if (size_t(row) >= m_rows.size())
        m_rows.resize(size_t(row) + 1);
    Row& cells = m_rows[size_t(row)];
    m_lastColumn = std::max(m_lastColumn, column);
    if (cells.empty() || cells.back().column < column) {  // the usual order: appended
        cells.push_back({column, std::move(cell)});
        return true;
    }
    // A cell written out of order is inserted in its place; writing to an occupied column replaces
    // the whole cell, its format included.
    const auto it = std::lower_bound(cells.begin(), cells.end(), column, columnBefore);
    if (it != cells.end() && it->column == column)
        it->cell = std::move(cell);
    else
        cells.insert(it, {column, std::move(cell)});
    return true;
}

bool WorkbookSheet::writeNum(int row, int column, double value, WorkbookFormat* format)
{
    Cell cell;
    cell.type = CellNumber;
    cell.number = value;
    cell.format = format;
    return put(row, column, cell);
}

bool WorkbookSheet::writeStr(int row, int column, const QString& text, WorkbookFormat* format)
{
    Cell cell;
    cell.type = CellString;
    cell.text = text;
    cell.format = format;
    return put(row, column, cell);
}

bool WorkbookSheet::writeBool(int row, int column, bool value, WorkbookFormat* format)
{
    Cell cell;
    cell.type = CellBoolean;
    cell.number = value ? 1.0 : 0.0;
    cell.format = format;
    return put(row, column, cell);
}

bool WorkbookSheet::writeBlank(int row, int column, WorkbookFormat* format)
{
    // A blank cell holds only a format, yet it counts towards lastRow and lastCol.
    Cell cell;
    cell.type = CellBlank;
    cell.format = format;
    return put(row, column, cell);
}

bool WorkbookSheet::writeError(int row, int column)
{
    Cell cell;
    cell.type = CellError;
    cell.text = QStringLiteral("#N/A");
    return put(row, column, cell);
}

bool WorkbookSheet::setCol(int firstColumn, int lastColumn, double width)
{
    if (firstColumn < 0 || lastColumn < firstColumn || lastColumn >= kMaxColumns)
        return false;
    // Each column gets its own entry, so a later call overrides only the columns it covers.
    for (int column = firstColumn; column <= lastColumn; ++column)
        m_widths.insert(column, width);
    return true;
}
