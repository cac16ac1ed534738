/*
 * Removes rows from a table kept as one flat list of cells, and checks numeric entries for the
 * models built on it.
 */
#include "gui/packages/mnw2/MNW2TableModel.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <limits>

void MNW2TableModel::removeCells(int row)
{
    // A row takes one status entry plus one per column, so 8 columns mean 9 entries.
    const int first = statusPosition(row);
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
}

bool MNW2TableModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0)
        return true;
    if (row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    removeCells(row);
    endRemoveRows();
    return true;
}

bool MNW2TableModel::RemoveRows(const QList<int>& rows)
{
    if (rows.isEmpty())
        return false;
    beginResetModel();
    // Going from the last row up keeps the pending numbers valid: removing row 1 first would turn
    // row 3 into row 2.
    for (int i = rows.size() - 1; i >= 0; --i)
        if (rows[i] >= 0 && rows[i] < rowCount())
            removeCells(rows[i]);
    endResetModel();
    return true;
}

bool MNW2TableModel::acceptsNumberOrBlank(const QVariant& value) const
{
    const QString text = value.toString().trimmed();
    const double largest = std::numeric_limits<double>::max();
    if (text.isEmpty() || isValidDouble(text, -largest, largest))
        return true;
    showMessageBox(tr("The entry must be a numeric value.\n"));
    return false;
}
