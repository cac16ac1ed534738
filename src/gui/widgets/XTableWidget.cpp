/*
 * Handles a key press in the base class first and signals it after pending events, so receivers
 * see the table's new state.
 */
#include "gui/widgets/XTableWidget.h"

#include <QCoreApplication>

XTableWidget::XTableWidget(QWidget* parent) : QTableWidget(parent) {}

void XTableWidget::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit keyPressedSignal(event);
}

QStyleOptionViewItem XTableWidget::viewOptions() const
{
    // The base options carry the font and palette; icon placement alone changes.
    QStyleOptionViewItem options = QTableWidget::viewOptions();
    options.decorationAlignment = Qt::AlignCenter;
    options.decorationPosition = QStyleOptionViewItem::Top;
    return options;
}
