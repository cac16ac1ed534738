/*
 * Restricts sorting to two columns and compares priorities as integers, so that 9 comes before 10
 * and not after it.
 */
#include "gui/shapes/XPolygonProxyModel.h"

namespace {
constexpr int priorityColumn = 3;
constexpr int nameColumn = 4;
}  // namespace

XPolygonProxyModel::XPolygonProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void XPolygonProxyModel::sort(int column, Qt::SortOrder order)
{
    if (column == priorityColumn || column == nameColumn)
        QSortFilterProxyModel::sort(column, order);
}

bool XPolygonProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() == priorityColumn)
        return left.data(Qt::DisplayRole).toInt() < right.data(Qt::DisplayRole).toInt();
    if (left.column() == nameColumn)
        return QSortFilterProxyModel::lessThan(left, right);
    // False both ways makes two rows of another column equal, which a strict ordering allows.
    return false;
}
