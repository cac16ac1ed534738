/*
 * Enters itself in gAppData as the settings dock and leaves the exchange of widgets to
 * DockTables::swapWidget, remembering what that returns.
 */
#include "tree/XSettingDockWindow.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/XPropertyTableWidget.h"
#include "tree/DockTables.h"

XSettingDockWindow::XSettingDockWindow(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    if (gAppData)
        gAppData->settingDock = this;
    DockTables::setUpDock(this);
    m_pDefaultTable = DockTables::createDefaultTable(this, "Setting");
    // Shows the default table from the start, so it must follow the creation of that table.
    setWidget(nullptr);
}

void XSettingDockWindow::setWidget(QWidget* widget)
{
    m_pCurrentWidget = DockTables::swapWidget(this, m_pCurrentWidget, widget, m_pDefaultTable);
}

void XSettingDockWindow::resizeEvent(QResizeEvent* event)
{
    DockTables::restartUpdateTimer();
    QDockWidget::resizeEvent(event);
}
