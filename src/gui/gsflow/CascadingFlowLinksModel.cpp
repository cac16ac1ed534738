/*
 * Keeps the links as a table over one flat cell list, m_Cells, in which a row is a status cell
 * followed by its five columns. Removing and appending must move whole groups of six entries, or
 * all later rows would be read from shifted positions. RemoveRow leaves gaps in the link numbers,
 * which the caller closes with renumberLinks once its deletions are done.
 */
#include "gui/gsflow/CascadingFlowLinksModel.h"

CascadingFlowLinksModel::CascadingFlowLinksModel(const TableRows& links) : HruRowsModel(links)
{
    SetupModelData();
}

bool CascadingFlowLinksModel::SetupModelData()
{
    m_HeaderLabels = QStringList{QStringLiteral("Link"), QStringLiteral("hru_up_id"), QStringLiteral("hru_pct_up"),
                                 QStringLiteral("hru_down_id"), QStringLiteral("hru_strmseg_down_id")};
    // These lists run parallel to the header labels, one entry a column, so a new column needs an
    // entry in each.
    m_ColumnWidths = {80, 100, 100, 100, 100};
    m_ColumnTypes = {5, 4, 3, 4, 4};
    m_SortTypes = {0, 0, 6, 0, 0};
    m_ValueColumns = {1, 2, 3, 4};
    // Column 0 is the link number, the key of a row; m_ValueColumns names the four columns holding
    // its values.
    m_firstNumberColumn = 0;
    fillCells();
    return true;
}

QVariant CascadingFlowLinksModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && (role == Qt::ToolTipRole || role == Qt::WhatsThisRole)) {
        switch (section) {
        case 0: return QString();
        case 1: return tr("Identification number of upslope HRU \nthat contributes flow.");
        case 2:
            return tr("Fraction of outflow from upslope HRU to \nbe added as inflow to a downslope HRU \nor stream segment.");
        case 3:
            return tr("Identification number of downslope HRU to which\nthe upslope HRU contributes flow. This value "
                      "is\nignored if the value of hru_strmseg_down_id > 0.");
        case 4: return tr("Identification number of stream segment that \nreceives inflow from an upslope HRU.");
        default: return QVariant();
        }
    }
    return HruRowsModel::headerData(section, orientation, role);
}

bool CascadingFlowLinksModel::RemoveRow(int row, const QModelIndex& parent)
{
    if (row < 0 || row >= rowCount())
        return false;
    beginRemoveRows(parent, row, row);
    const int first = statusPosition(row);
    // The extra entry is the status cell: with 5 columns, 6 entries are erased.
    m_Cells.erase(m_Cells.begin() + first, m_Cells.begin() + first + columnCount() + 1);
    endRemoveRows();
    return true;
}

void CascadingFlowLinksModel::appendLinks(int count)
{
    if (count <= 0)
        return;
    const int first = rowCount();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    // The entries must follow the column order, after the status. With 3 rows present and a count
    // of 2, the new links are numbered 4 and 5.
    for (int i = 0; i < count; ++i)
        m_Cells << int(RowNew) << QString::number(first + i + 1) << 0 << 0.0 << 0 << 0;
    endInsertRows();
}

void CascadingFlowLinksModel::renumberLinks()
{
    // A model reset makes attached views drop their selection and current cell, so it belongs
    // after the last removal.
    beginResetModel();
    for (int row = 0; row < rowCount(); ++row)
        m_Cells[cellPosition(row, 0)] = QString::number(row + 1);
    endResetModel();
}
