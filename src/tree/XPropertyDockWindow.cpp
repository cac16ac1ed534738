/*
 * Announces itself in gAppData, builds its default table and sends each widget change through
 * DockTables::swapWidget, whose result becomes the current widget.
 */
#include "tree/XPropertyDockWindow.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/XPropertyTableWidget.h"
#include "tree/DockTables.h"

#include <QFont>

XPropertyDockWindow::XPropertyDockWindow(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    if (gAppData)
        gAppData->propertyDock = this;
    setFont(QFont("Segoe UI", 9));
    DockTables::setUpDock(this);
    m_pDefaultTable = DockTables::createDefaultTable(this, "Property");
    // Needs m_pDefaultTable to be set already, since null makes that table the one shown.
    setWidget(nullptr);
}

void XPropertyDockWindow::setWidget(QWidget* widget)
{
    m_pCurrentWidget = DockTables::swapWidget(this, m_pCurrentWidget, widget, m_pDefaultTable);
}

void XPropertyDockWindow::resizeEvent(QResizeEvent* event)
{
    DockTables::restartUpdateTimer();
    QDockWidget::resizeEvent(event);
}
