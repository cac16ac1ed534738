/*
 * Builds the docks' two-column default table, exchanges the widget a dock shows and restarts the
 * canvas resize timer. A dock passes swapWidget the widget it shows now and keeps the returned one
 * for its next call.
 */
#include "tree/DockTables.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/XPropertyTableWidget.h"

#include <QApplication>
#include <QDockWidget>
#include <QHeaderView>

namespace DockTables {

XPropertyTableWidget* createDefaultTable(QWidget* parent, const QString& firstHeader)
{
    auto* table = new XPropertyTableWidget(parent, nullptr);
    table->setRowCount(0);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({QObject::tr(qPrintable(firstHeader)), QObject::tr("Value")});
    table->setColumnWidth(0, 130);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    // The header items exist only once the labels have been set above.
    for (int column = 0; column < 2; ++column)
        table->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return table;
}

QWidget* swapWidget(QDockWidget* dock, QWidget* shown, QWidget* next, XPropertyTableWidget* fallback)
{
    try {
        dock->setFocus();
        // Delivers pending events before the swap but leaves clicks and keys waiting, so no user
        // input arrives in the middle of it.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (shown)
            shown->hide();
        QWidget* widget = next ? next : fallback;
        // Taking the old widget out keeps the dock from deleting a table that its item owns.
        if (dock->widget() != widget) {
            // The default table stays a child of the dock and is deleted with it; another widget
            // is left without a parent, for its owner to delete.
            if (QWidget* old = dock->widget())
                old->setParent(old == fallback ? dock : nullptr);
            dock->QDockWidget::setWidget(widget);
        }
        widget->show();
        return widget;
    } catch (...) {
        return shown;
    }
}

void setUpDock(QDockWidget* dock)
{
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

void restartUpdateTimer()
{
    if (gAppData)
        gAppData->startCanvasResizeTimer(1000, true);
}

}  // namespace DockTables
