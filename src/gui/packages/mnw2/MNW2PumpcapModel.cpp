/*
 * Keeps a pump curve in two forms: the list of pairs in m_pairs and the flat cell list the table
 * edits. SetupModelData unpacks the pairs into cells and CommitRows packs them again, so edits
 * reach getData only after a commit.
 */
#include "gui/packages/mnw2/MNW2PumpcapModel.h"

#include "gui/widgets/MessageFunctions.h"


namespace {

constexpr int kCurveColumnType = 2;
constexpr int kCurveRealSort = 1;

}  // namespace

MNW2PumpcapModel::MNW2PumpcapModel(const QList<MNW2Well::CurvePoint>& pairs)
    : MNW2TableModel(nullptr), m_pairs(pairs)
{
    SetupModelData();
}

bool MNW2PumpcapModel::SetupModelData()
{
    bool waiting = setWaitCursor();
    m_HeaderLabels = QStringList{tr("Lift [L]"), tr("Discharge [L^3/T]")};
    m_ColumnTypes = {kCurveColumnType, kCurveColumnType};
    m_ColumnWidths = {150, 150};
    m_SortTypes = {kCurveRealSort, kCurveRealSort};
    beginResetModel();
    m_Cells.clear();
    // Each row takes three entries: a row state, which AppendRow sets to RowNew, then the two
    // values.
    for (const MNW2Well::CurvePoint& pair : m_pairs)
        m_Cells << 0 << pair.first << pair.second;
    endResetModel();
    m_bReady = true;
    restoreWaitCursor(waiting);
    return true;
}

QVariant MNW2PumpcapModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (section == 0 || section == 1)) {
        if (role == Qt::ToolTipRole)
            return section == 0 ? tr("Lift is a value of total dynamic head that corresponds \nto a known value of discharge.")
                                : tr("This is the value of discharge corresponding to the lift.");
        if (role == Qt::WhatsThisRole)
            return section == 0 ? tr("Lift is a value of total dynamic head that corresponds to a known value of discharge.")
                                : tr("This is the value of discharge corresponding to the lift.");
    }
    return XBaseTableModel::headerData(section, orientation, role);
}

// Both columns follow one rule, and no row is compared with another, so equal or unsorted lifts
// pass.
bool MNW2PumpcapModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    return acceptsNumberOrBlank(value);
}

// A new row repeats the last one: after (30, 500) comes another (30, 500). An empty table starts
// with (0, 0).
void MNW2PumpcapModel::AppendRow()
{
    const int rows = rowCount();
    if (rows >= MaximumRows) {
        showMessageBox(tr("The number of rows may not exceed 25."));
        return;
    }
    const QVariant lift = rows > 0 ? getValue(index(rows - 1, 0)) : QVariant(0.0);
    const QVariant discharge = rows > 0 ? getValue(index(rows - 1, 1)) : QVariant(0.0);
    beginInsertRows(QModelIndex(), rows, rows);
    m_Cells << int(RowNew) << lift << discharge;
    endInsertRows();
}

bool MNW2PumpcapModel::CommitRows()
{
    m_pairs.clear();
    for (int row = 0; row < rowCount(); ++row)
        m_pairs.append({getValue(index(row, 0)).toDouble(), getValue(index(row, 1)).toDouble()});
    return true;
}
