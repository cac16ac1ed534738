#pragma once

#include <QSortFilterProxyModel>

// Sorts the polyline table by any column, comparing what the cells display.
class XPolylineProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit XPolylineProxyModel(QObject* parent = nullptr);
};
