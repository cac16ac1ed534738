#include "platform/WorkbookSheet.h"

#include "platform/Workbook.h"
#include "platform/WorkbookFormat.h"

namespace {
// The limits of the Office Open XML sheet grid.
const int kMaxRows = 1048576;
const int kMaxColumns = 16384;
}  // namespace

int WorkbookSheet::lastRow() const
{
    int last = 0;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        last = std::max(last, it.key().first + 1);
    return last;
}

int WorkbookSheet::lastCol() const
{
    int last = 0;
    for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it)
        last = std::max(last, it.key().second + 1);
    return last;
}

const WorkbookSheet::Cell* WorkbookSheet::find(int row, int column) const
{
    const auto it = m_cells.constFind(qMakePair(row, column));
    return it == m_cells.cend() ? nullptr : &it.value();
}

WorkbookSheet::CellType WorkbookSheet::cellType(int row, int column) const
{
    const Cell* cell = find(row, column);
    return cell ? cell->type : CellEmpty;
}

double WorkbookSheet::readNum(int row, int column) const
{
    const Cell* cell = find(row, column);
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

bool WorkbookSheet::put(int row, int column, const Cell& cell)
{
    if (row < 0 || row >= kMaxRows || column < 0 || column >= kMaxColumns)
        return false;
    m_cells.insert(qMakePair(row, column), cell);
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
    for (int column = firstColumn; column <= lastColumn; ++column)
        m_widths.insert(column, width);
    return true;
}
