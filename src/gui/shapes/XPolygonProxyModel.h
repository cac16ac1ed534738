#pragma once

#include <QSortFilterProxyModel>

// Sorts the polygon table by priority (as numbers) or by name only; other columns keep the order.
class XPolygonProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit XPolygonProxyModel(QObject* parent = nullptr);

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
