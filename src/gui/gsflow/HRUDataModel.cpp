/*
 * Turns a list of keyed single values into a two-column table and back, choosing the column codes
 * from the value type and the choice mode.
 */
#include "gui/gsflow/HRUDataModel.h"

namespace {

GsflowData::TableRows oneValueRows(const GsflowData::ValueList& values)
{
    GsflowData::TableRows rows;
    for (const auto& entry : values)
        rows << qMakePair(entry.first, QList<QVariant>{entry.second});
    return rows;
}

}  // namespace

HRUDataModel::HRUDataModel(const ValueList& values, int valueType, bool choiceMode, const QStringList& columnLabels)
    : HruRowsModel(oneValueRows(values)), m_valueType(valueType), m_choiceMode(choiceMode)
{
    m_HeaderLabels = columnLabels.mid(0, 2);
    // The model has exactly two labels: of three given the last is cut, and a single one is
    // followed by an empty label.
    while (m_HeaderLabels.size() < 2)
        m_HeaderLabels << QString();
    SetupModelData();
}

bool HRUDataModel::SetupModelData()
{
    m_ColumnWidths = {200, 200};
    const bool integers = m_valueType == 2;
    m_ColumnTypes = {5, m_choiceMode ? 1 : (integers ? 4 : 3)};
    m_SortTypes = {3, !m_choiceMode && !integers ? 6 : 0};
    m_ValueColumns = {1};
    // A column index never reaches the column count, so choice keys are shown as they are and not
    // converted to numbers, where a text key would read 0.
    m_firstNumberColumn = m_choiceMode ? columnCount() : 0;
    fillCells();
    return true;
}

HRUDataModel::ValueList HRUDataModel::getData() const
{
    ValueList values;
    for (const auto& row : getRows())
        values << qMakePair(row.first, row.second.value(0));
    return values;
}
