/*
 * Compares columns 3 to 6 as integers, so 9 sorts before 10; other columns use Qt's comparison.
 */
#include "gui/maps/XBasemapProxyModel.h"

bool XBasemapProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    const int column = left.column();
    if (column >= 3 && column <= 6)
        return left.data(Qt::DisplayRole).toInt() < right.data(Qt::DisplayRole).toInt();
    return QSortFilterProxyModel::lessThan(left, right);
}
