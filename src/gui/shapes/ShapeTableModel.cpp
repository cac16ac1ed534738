/*
 * Holds the table cells that polygons and polylines share: check boxes first, then priority, name
 * and ID. A subclass fills it by calling startRows(), appendRow() for each shape and finishRows(),
 * in that order. Check states are kept as "1" or "0" and read back as numbers.
 */
#include "gui/shapes/ShapeTableModel.h"

#include <QIcon>

ShapeTableModel::ShapeTableModel(QObject* parent, const ShapeTableColumns& columns)
    : XBaseTableModel(parent), m_Columns(columns)
{
}

void ShapeTableModel::SetColumnTypes()
{
    for (int c = 0; c < m_ColumnTypes.size(); ++c) {
        if (isCheckColumn(c))
            m_ColumnTypes[c] = 0;
        else if (c == priorityColumn())
            m_ColumnTypes[c] = 4;
        else if (c == nameColumn())
            m_ColumnTypes[c] = 2;
        else
            m_ColumnTypes[c] = 5;
    }
}

// Only priority is checked: 1 and 100000 pass, while 0, 100001 and text that is not a number are
// refused.
bool ShapeTableModel::IsValidValue(const QModelIndex& index, const QVariant& value)
{
    if (index.column() != priorityColumn())
        return true;
    bool ok = false;
    const int priority = value.toInt(&ok);
    return ok && priority >= 1 && priority <= 100000;
}

QVariant ShapeTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const int column = index.column();
    // The tip list may be shorter than the row, as with four tips for six polygon columns, so the
    // size is tested first.
    if (role == Qt::ToolTipRole && column < m_Columns.cellToolTips.size() && !m_Columns.cellToolTips.at(column).isEmpty())
        return m_Columns.cellToolTips.at(column);
    if (role == Qt::DisplayRole && isCheckColumn(column) && !m_Columns.checkColumnsShowText)
        return QVariant();
    return XBaseTableModel::data(index, role);
}

QVariant ShapeTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal) {
        if (role == Qt::ToolTipRole) {
            if (section < m_Columns.headerToolTips.size() && !m_Columns.headerToolTips.at(section).isEmpty())
                return m_Columns.headerToolTips.at(section);
            return QStringLiteral("Click to sort");
        }
        // The first header shows an icon, and its label is blanked below so the two do not appear
        // together.
        if (section == 0 && role == Qt::DecorationRole)
            return QIcon(QStringLiteral(":/images/gv/power32.png"));
        if (section == 0 && role == Qt::DisplayRole)
            return QString();
    }
    return XBaseTableModel::headerData(section, orientation, role);
}

bool ShapeTableModel::checkedAt(int row, int column) const
{
    return getValue(index(row, column)).toInt() == 1;
}

int ShapeTableModel::intAt(int row, int column) const
{
    return getValue(index(row, column)).toInt();
}

QString ShapeTableModel::textAt(int row, int column) const
{
    return getValue(index(row, column)).toString();
}

// Returns the rows it wrote. For cells 1, 0, 1 set to checked, onlyDiffering gives just row 1;
// without it rows 0, 1 and 2 are all written and reported.
QList<int> ShapeTableModel::setColumnForAll(int column, bool checked, bool onlyDiffering)
{
    QList<int> changed;
    if (!isCheckColumn(column))
        return changed;
    beginResetModel();
    for (int row = 0; row < rowCount(); ++row) {
        if (onlyDiffering && checkedAt(row, column) == checked)
            continue;
        m_Cells[cellPosition(row, column)] = checked ? QStringLiteral("1") : QStringLiteral("0");
        markRowModified(row);
        changed.append(row);
    }
    endResetModel();
    // Sent after the reset has ended, and one row at a time, because the dialog's slot reads only
    // the top left index of each signal.
    for (int row : changed)
        emit dataChanged(index(row, column), index(row, column));
    return changed;
}

void ShapeTableModel::startRows()
{
    // Opens a reset that finishRows() closes, so views do not read half-filled cells; the two
    // calls must stay paired.
    beginResetModel();
    m_HeaderLabels = m_Columns.labels;
    m_ColumnWidths = m_Columns.widths;
    m_SortTypes.clear();
    for (int c = 0; c <= nameColumn(); ++c)
        m_SortTypes.append(c);
    InitColumnTypes();
    SetColumnTypes();
    m_Cells.clear();
}

void ShapeTableModel::appendRow(const QList<bool>& checks, int priority, const QString& name, const QString& id)
{
    // Each row begins with an extra cell ahead of its columns. A polygon therefore takes seven
    // cells for six columns, and a wrong number of checks would shift all that follow.
    m_Cells.append(0);
    for (bool checked : checks)
        m_Cells.append(checked ? QStringLiteral("1") : QStringLiteral("0"));
    m_Cells.append(priority);
    m_Cells.append(name);
    m_Cells.append(id);
}

void ShapeTableModel::finishRows()
{
    endResetModel();
    m_bReady = true;
}
