/*
 * Lays out the columns of the M x N table from its labels: key, label, then numbers. The labels
 * must be set before SetupModelData, which counts the columns from them.
 */
#include "gui/gsflow/MxNDataModel.h"

MxNDataModel::MxNDataModel(const TableRows& rows, int valueType, const QStringList& columnLabels)
    : HruRowsModel(rows), m_valueType(valueType)
{
    m_HeaderLabels = columnLabels;
    SetupModelData();
}

bool MxNDataModel::SetupModelData()
{
    const bool integers = m_valueType == 2;
    m_ColumnWidths = {80, 80};
    m_ColumnTypes = {5, 5};
    m_SortTypes = {3, 3};
    // Emptied first because the loop appends; a second run would otherwise list the columns twice.
    m_ValueColumns.clear();
    for (int column = 2; column < m_HeaderLabels.size(); ++column) {
        m_ColumnWidths << 100;
        m_ColumnTypes << (integers ? 4 : 3);
        m_SortTypes << (integers ? 0 : 6);
        m_ValueColumns << column;
    }
    m_firstNumberColumn = 2;
    fillCells();
    return true;
}
