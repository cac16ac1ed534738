/*
 * Keeps keyed rows in the flat cell list of the base model and rebuilds them from it. Subclasses
 * set up their columns first and then call fillCells, because the column count decides how many
 * cells a row gets.
 */
#include "gui/gsflow/HruRowsModel.h"

HruRowsModel::HruRowsModel(const TableRows& rows, QObject* parent) : XBaseTableModel(parent), m_rows(rows) {}

QVariant HruRowsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    // Fifteen digits hide binary rounding, so 0.30000000000000004 is shown as 0.3 while the cell
    // keeps its full value.
    if (role == Qt::DisplayRole && index.column() >= m_firstNumberColumn)
        return QStringLiteral("%1").arg(getValue(index).toDouble(), 0, 'g', 15);
    return XBaseTableModel::data(index, role);
}

HruRowsModel::TableRows HruRowsModel::getRows() const
{
    TableRows rows;
    const int columns = columnCount();
    for (int row = 0; row < rowCount(); ++row) {
        QList<QVariant> values;
        for (int column = 1; column < columns; ++column)
            values << m_Cells.value(cellPosition(row, column));
        rows << qMakePair(m_Cells.value(cellPosition(row, 0)).toString(), values);
    }
    return rows;
}

void HruRowsModel::setValueForIndexes(const QModelIndexList& indexes, const QVariant& value)
{
    for (const QModelIndex& index : indexes) {
        const int position = cellPosition(index.row(), index.column());
        // The key column is not a value column, so a selection that spans whole rows leaves the
        // keys alone.
        if (m_ValueColumns.contains(index.column()) && index.row() < rowCount() && position < m_Cells.size())
            m_Cells[position] = value;
    }
}

void HruRowsModel::fillCells()
{
    m_Cells.clear();
    const int values = columnCount() - 1;
    for (const auto& row : qAsConst(m_rows)) {
        // Each row starts with an extra cell, set to 0, ahead of the key.
        m_Cells << 0 << row.first;
        for (int i = 0; i < values; ++i)
            m_Cells << row.second.value(i);
    }
    m_bReady = true;
}
