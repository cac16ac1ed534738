#include "gui/widgets/XBaseTableProxyModel.h"

XBaseTableProxyModel::XBaseTableProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool XBaseTableProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const QAbstractItemModel* model = sourceModel();
    const QVariant leftDisplay = model->data(left, Qt::DisplayRole);
    const QVariant rightDisplay = model->data(right, Qt::DisplayRole);
    const bool leftEmpty = leftDisplay.toString().isEmpty();
    const bool rightEmpty = rightDisplay.toString().isEmpty();
    if (leftEmpty || rightEmpty)
        return !leftEmpty && rightEmpty;

    const int column = left.column();
    if (column >= 0 && column < m_SortTypes.size()) {
        switch (m_SortTypes[column]) {
        case 0: case 4: case 7:
            return leftDisplay.toInt() < rightDisplay.toInt();
        case 1: case 6:
            return leftDisplay.toDouble() < rightDisplay.toDouble();
        case 2:
            return model->data(left, Qt::EditRole).toDouble() < model->data(right, Qt::EditRole).toDouble();
        default:
            break;
        }
    }
    return QSortFilterProxyModel::lessThan(left, right);
}
