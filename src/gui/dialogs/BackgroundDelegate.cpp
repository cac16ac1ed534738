/*
 * Draws a cell in three layers: its background brush, then the standard item drawing, then the
 * selection frame on top; a cell whose background role holds no brush skips the first.
 */
#include "gui/dialogs/BackgroundDelegate.h"

#include <QBrush>
#include <QPainter>
#include <QPen>

void BackgroundDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant background = index.data(Qt::BackgroundRole);
    if (background.canConvert<QBrush>())
        painter->fillRect(option.rect, background.value<QBrush>());
    QStyledItemDelegate::paint(painter, option, index);
    if (option.state & QStyle::State_Selected) {
        const int width = 2;
        QPen pen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        painter->save();
        painter->setPen(pen);
        // Half the pen width, so that the stroke stays inside the cell.
        const int inset = width / 2;
        painter->drawRect(option.rect.adjusted(inset, inset, -inset, -inset));
        painter->restore();
    }
}
