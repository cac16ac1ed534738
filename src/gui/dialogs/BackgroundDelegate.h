#pragma once

#include <QStyledItemDelegate>

// Paints a cell's background brush under the standard drawing (the style sheet would hide it)
// and frames the selected cell with a black line two pixels wide.
class BackgroundDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
