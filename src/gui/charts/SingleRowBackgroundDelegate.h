#pragma once

#include <QStyledItemDelegate>

// Item delegate of the residual tables: a cell with a background brush of its own is filled with
// it first (the statistics rows), then painted as usual.
class SingleRowBackgroundDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
