#include "tree/XObjectDockWindow.h"

#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "tree/DockTables.h"
#include "tree/XObjectList.h"

XObjectDockWindow::XObjectDockWindow(const QString& title, QWidget* parent) : QDockWidget(title, parent)
{
    if (gAppData)
        gAppData->objectDock = this;
    DockTables::setUpDock(this);
    m_pObjectList = new XObjectList(this);
    setWidget(m_pObjectList);
}

void XObjectDockWindow::resizeEvent(QResizeEvent* event)
{
    // Until the main window has registered itself it is still being built: no view refresh.
    if (gAppData && gAppData->mainWindow)
        DockTables::restartUpdateTimer();
    QDockWidget::resizeEvent(event);
}
