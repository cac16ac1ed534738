/*
 * Lets the base class handle a cell change or key press, runs pending events other than user
 * input, and then signals, so receivers find the view up to date.
 */
#include "gui/widgets/XTableView.h"

#include <QCoreApplication>
#include <QHeaderView>

#include <algorithm>

XTableView::XTableView(QWidget* parent) : QTableView(parent)
{
    // The header bounds its default by its minimum, which follows the font; rows stay 20 pixels.
    verticalHeader()->setMinimumSectionSize(std::min(verticalHeader()->minimumSectionSize(), 20));
    verticalHeader()->setDefaultSectionSize(20);
    // The order is read at the click, from the header's sort indicator.
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sortByColumn(column, horizontalHeader()->sortIndicatorOrder()); });
}

void XTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit currentChangedSignal(current, previous);
}

void XTableView::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The event belongs to Qt and is valid during this call alone, so receivers need a direct
    // connection.
    emit keyPressedSignal(event);
}
