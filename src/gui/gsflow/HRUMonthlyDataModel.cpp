/*
 * Lays out the monthly table, a key column followed by twelve columns that share one kind of
 * value, and fills its cells.
 */
#include "gui/gsflow/HRUMonthlyDataModel.h"

HRUMonthlyDataModel::HRUMonthlyDataModel(const TableRows& rows, int valueType)
    : HruRowsModel(rows), m_valueType(valueType)
{
    SetupModelData();
}

bool HRUMonthlyDataModel::SetupModelData()
{
    m_HeaderLabels = QStringList{QStringLiteral("HRU Index"), QStringLiteral("JAN"), QStringLiteral("FEB"),
                                 QStringLiteral("MAR"),       QStringLiteral("APR"), QStringLiteral("MAY"),
                                 QStringLiteral("JUN"),       QStringLiteral("JUL"), QStringLiteral("AUG"),
                                 QStringLiteral("SEP"),       QStringLiteral("OCT"), QStringLiteral("NOV"),
                                 QStringLiteral("DEC")};
    // Both codes depend on the value type alone: type 2 gives 4 and 0, type 6 gives 3 and 6, and
    // anything else, such as 1024, gives 1 and 9.
    const int kind = m_valueType == 2 ? 4 : (m_valueType == 6 ? 3 : 1);
    const int code = m_valueType == 2 ? 0 : (m_valueType == 6 ? 6 : 9);
    // These lists restart with the key column's entry and the loop appends the months, so a
    // repeated call does not double them.
    m_ColumnWidths = {80};
    m_ColumnTypes = {5};
    m_SortTypes = {3};
    m_ValueColumns.clear();
    for (int month = 1; month <= 12; ++month) {
        m_ColumnWidths << 100;
        m_ColumnTypes << kind;
        m_SortTypes << code;
        m_ValueColumns << month;
    }
    m_firstNumberColumn = 0;
    fillCells();
    return true;
}
