/*
 * Keeps the trailing blank row by working directly on the flat cell list, where a status slot
 * precedes the column values of each row.
 */
#include "gui/packages/res/RESTableModel.h"

bool RESTableModel::isBlankText(const QVariant& value)
{
    return value.toString().simplified().isEmpty();
}

void RESTableModel::AppendBlankRow()
{
    const int rows = rowCount();
    if (rows > 0 && isBlankText(getValue(index(rows - 1, 0))) && isBlankText(getValue(index(rows - 1, 1))))
        return;
    beginInsertRows(QModelIndex(), rows, rows);
    m_Cells << int(RowNew);
    m_Cells += blankRowValues();
    endInsertRows();
}

bool RESTableModel::RemoveRow(int row, const QModelIndex& parent)
{
    // A negative row counts as success with nothing done, while a row past the end returns false.
    if (row < 0 || row >= rowCount())
        return row < 0;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
    endRemoveRows();
    AppendBlankRow();
    return true;
}
