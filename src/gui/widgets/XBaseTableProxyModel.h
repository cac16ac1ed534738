#pragma once

#include <QList>
#include <QSortFilterProxyModel>

// Sorting proxy of the table dialogs: numeric by a per-column sort type, and empty cells always
// after the filled ones in ascending order.
class XBaseTableProxyModel : public QSortFilterProxyModel
{
public:
    explicit XBaseTableProxyModel(QObject* parent = nullptr);

    QList<int> m_SortTypes;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
