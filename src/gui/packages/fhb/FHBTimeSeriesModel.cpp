/*
 * Shows a series beside its times, in flat cells of three per row: status, time, value. The values
 * decide the number of rows. The cells keep the no-value marker as it is; data only hides it
 * behind a 0 for the view, while UpdateData reads the cells themselves, so an untouched marker
 * comes back unchanged in getData.
 */
#include "gui/packages/fhb/FHBTimeSeriesModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ModflowCell.h"
#include "core/values/ValueFunctions.h"

#include <QLocale>

#include <limits>

namespace {

constexpr double kLargestSeriesValue = std::numeric_limits<double>::max();
constexpr int kSeriesTimeColumnType = 5;
constexpr int kSeriesTextColumnType = 2;
constexpr int kSeriesIntegerSort = 0;
constexpr int kSeriesDoubleSort = 1;

}  // namespace

FHBTimeSeriesModel::FHBTimeSeriesModel(const QList<double>& times, const QList<double>& values,
                                     const QString& valueLabel)
    : XBaseTableModel(nullptr), m_times(times), m_values(values), m_valueLabel(valueLabel)
{
    SetupModelData();
}

bool FHBTimeSeriesModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Time"), m_valueLabel};
    m_ColumnWidths = {80, 120};
    m_ColumnTypes = {kSeriesTimeColumnType, kSeriesTextColumnType};
    m_SortTypes = {kSeriesIntegerSort, kSeriesDoubleSort};
    beginResetModel();
    m_Cells.clear();
    // QList::value gives 0 for a row beyond the last time, where at would be out of range.
    for (int row = 0; row < m_values.size(); ++row)
        m_Cells << 0 << m_times.value(row) << m_values.at(row);
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

QVariant FHBTimeSeriesModel::data(const QModelIndex& index, int role) const
{
    if (index.isValid() && index.column() == ValueColumn && (role == Qt::DisplayRole || role == Qt::EditRole)) {
        const QVariant value = getValue(index);
        if (value.toDouble() == ModflowCell::NoValue)
            return 0.0;
        return role == Qt::DisplayRole ? value : QVariant(value.toString());
    }
    return XBaseTableModel::data(index, role);
}

bool FHBTimeSeriesModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const QString text = value.toString().simplified();
    if (index.column() != ValueColumn || text.isEmpty() || isValidDouble(text, -kLargestSeriesValue, kLargestSeriesValue))
        return true;
    showMessageBox(tr("Value must be a number.\n"));
    return false;
}

bool FHBTimeSeriesModel::UpdateData()
{
    m_values.clear();
    for (int row = 0; row < rowCount(); ++row)
        m_values << QLocale::c().toDouble(getValue(index(row, ValueColumn)).toString().simplified());
    return true;
}

void FHBTimeSeriesModel::SetValue(int row, double value)
{
    // A row outside the table is ignored. The value goes in through setData like an edit in the
    // view, and m_values follows only at the next UpdateData.
    if (row >= 0 && row < rowCount())
        setData(index(row, ValueColumn), value, Qt::EditRole);
}
