/*
 * Keeps a blank row at the end of the table for new entries, adding one unless the last row's
 * first two columns are already blank. Each row is a run in the flat m_Cells list: its status,
 * then its column values.
 */
#include "gui/packages/ReservoirTableModel.h"

bool ReservoirTableModel::isBlankText(const QVariant& value)
{
    return value.toString().simplified().isEmpty();
}

void ReservoirTableModel::AppendBlankRow()
{
    const int rows = rowCount();
    if (rows > 0 && isBlankText(getValue(index(rows - 1, 0))) && isBlankText(getValue(index(rows - 1, 1))))
        return;
    beginInsertRows(QModelIndex(), rows, rows);
    m_Cells << int(RowNew);
    m_Cells += blankRowValues();
    endInsertRows();
}

bool ReservoirTableModel::RemoveRow(int row, const QModelIndex& parent)
{
    // A negative row counts as done; one past the end fails.
    if (row < 0 || row >= rowCount())
        return row < 0;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    // The extra entry is the status: with two columns, three entries go.
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
    endRemoveRows();
    AppendBlankRow();
    return true;
}
