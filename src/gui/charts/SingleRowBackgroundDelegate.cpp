/*
 * Fills a cell's own background across its whole rectangle before the standard delegate draws,
 * since filling afterwards would cover the text.
 */
#include "gui/charts/SingleRowBackgroundDelegate.h"

#include <QPainter>

void SingleRowBackgroundDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    QStyledItemDelegate::paint(painter, option, index);
}
