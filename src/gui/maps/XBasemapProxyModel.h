#pragma once

#include <QSortFilterProxyModel>

// Sorts the catalogue table: zoom levels, layer and opacity as numbers, the rest as Qt does.
class XBasemapProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit XBasemapProxyModel(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
