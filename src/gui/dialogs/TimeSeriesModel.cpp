#include "gui/dialogs/TimeSeriesModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <QLocale>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

const double kLargest = std::numeric_limits<double>::max();
const int kEditableText = 2;
const int kNumericSort = 1;

}  // namespace

TimeSeriesModel::TimeSeriesModel(const TimeSeries& series) : XBaseTableModel(nullptr), m_Series(series)
{
    SetupModelData();
}

bool TimeSeriesModel::SetupModelData()
{
    bool cursorSet = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Time"), tr("Value")};
    m_ColumnTypes = {kEditableText, kEditableText};
    m_ColumnWidths = {80, 120};
    m_SortTypes = {kNumericSort, kNumericSort};
    beginResetModel();
    m_Cells.clear();
    for (const auto& pair : qAsConst(m_Series))
        m_Cells << 0 << pair.first << pair.second;
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(cursorSet);
    return true;
}

bool TimeSeriesModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    if (index.column() != TimeColumn)
        return true;
    const QString text = value.toString();
    if (text.isEmpty() || isValidDouble(text, 0.0, kLargest))
        return true;
    showMessageBox(tr("Time must be >= 0.\n"));
    return false;
}

bool TimeSeriesModel::isRowComplete(int row) const
{
    for (int column : {TimeColumn, ValueColumn}) {
        const QString text = getValue(index(row, column)).toString();
        if (text.isEmpty() || !isValidDouble(text, -kLargest, kLargest))
            return false;
    }
    return true;
}

QPair<double, double> TimeSeriesModel::rowPair(int row) const
{
    const QLocale c = QLocale::c();
    return {c.toDouble(getValue(index(row, TimeColumn)).toString().simplified()),
            c.toDouble(getValue(index(row, ValueColumn)).toString().simplified())};
}

QList<int> TimeSeriesModel::UpdateData()
{
    m_Series.clear();
    QList<int> incomplete;
    const int rows = rowCount();
    for (int row = 0; row < rows; ++row) {
        if (isRowComplete(row))
            m_Series.append(rowPair(row));
        else if (row != rows - 1)
            incomplete.append(row);
    }
    return incomplete;
}

void TimeSeriesModel::AppendRow()
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_Cells << int(RowNew) << QString() << QString();
    endInsertRows();
}

bool TimeSeriesModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0)
        return true;
    if (row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
    endRemoveRows();
    return true;
}

bool TimeSeriesModel::RemoveRows(QList<int> rows, const QModelIndex&)
{
    if (rows.isEmpty())
        return false;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    beginResetModel();
    for (int row : qAsConst(rows)) {
        if (row < 0 || row >= rowCount())
            continue;
        const int first = statusPosition(row);
        m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
    }
    endResetModel();
    return true;
}
