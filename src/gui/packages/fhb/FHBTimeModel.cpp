/*
 * Keeps a list of times as a flat run of cells, three to a row: a status, the row number and the
 * time. Construction fills the cells from m_times, adding or removing a row touches only the
 * cells, and UpdateData reads them back into m_times. So getData gives the edited times only after
 * UpdateData.
 */
#include "gui/packages/fhb/FHBTimeModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <QLocale>

#include <limits>

namespace {

constexpr double kLatestTime = std::numeric_limits<double>::max();
// Column kinds of the base: read-only on grey, edited as text; sorted as integers, as doubles.
constexpr int kTimeNumberColumnType = 5;
constexpr int kTimeTextColumnType = 2;
constexpr int kTimeIntegerSort = 0;
constexpr int kTimeDoubleSort = 1;

}  // namespace

FHBTimeModel::FHBTimeModel(const QList<double>& times) : XBaseTableModel(nullptr), m_times(times)
{
    SetupModelData();
}

bool FHBTimeModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Number"), tr("Time")};
    m_ColumnWidths = {80, 120};
    m_ColumnTypes = {kTimeNumberColumnType, kTimeTextColumnType};
    m_SortTypes = {kTimeIntegerSort, kTimeDoubleSort};
    beginResetModel();
    m_Cells.clear();
    for (int row = 0; row < m_times.size(); ++row) {
        const double time = m_times.at(row);
        // A later time of 0 or below gives a blank cell: 0, 10, 0 shows as 0, 10 and blank, and
        // UpdateData then leaves that last blank out.
        m_Cells << 0 << row + 1 << (row == 0 || time > 0 ? QVariant(time) : QVariant(QString()));
    }
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

bool FHBTimeModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    const QString text = value.toString().simplified();
    if (index.column() != TimeColumn || text.isEmpty() || isValidDouble(text, 0.0, kLatestTime))
        return true;
    showMessageBox(tr("Time must be >= 0.\n"));
    return false;
}

bool FHBTimeModel::UpdateData()
{
    m_times.clear();
    const int rows = rowCount();
    // The cells "0", blank, "10", blank give 0, 0, 10: the second row holds its place with a 0,
    // the last is dropped.
    for (int row = 0; row < rows; ++row) {
        const QString text = getValue(index(row, TimeColumn)).toString().simplified();
        if (!text.isEmpty() && isValidDouble(text, -kLatestTime, kLatestTime))
            m_times << QLocale::c().toDouble(text);
        else if (row != rows - 1)
            m_times << 0.0;
    }
    return true;
}

void FHBTimeModel::AppendRow()
{
    const int row = rowCount();
    beginInsertRows(QModelIndex(), row, row);
    m_Cells << int(RowNew) << row + 1 << QString();
    endInsertRows();
}

bool FHBTimeModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
    endRemoveRows();
    // Runs after endRemoveRows, when rowCount already lacks the row: with row 1 of four removed,
    // the numbers 3 and 4 become 2 and 3.
    for (int r = row; r < rowCount(); ++r)
        m_Cells[cellPosition(r, NumberColumn)] = r + 1;
    if (row < rowCount())
        emit dataChanged(index(row, NumberColumn), index(rowCount() - 1, NumberColumn));
    return true;
}
