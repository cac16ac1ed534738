#include "tree/XObjectDockWindow.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"
#include "tree/XTableDockWindow.h"
#include "tree/XObjectList.h"

XObjectDockWindow::XObjectDockWindow(const QString& title, MapView* view, QWidget* parent) : QDockWidget(title, parent)
{
    if (gAppData)
        gAppData->objectDock = this;
    XTableDockWindow::setUpDock(this);
    m_pObjectList = new XObjectList(view, this);
    setWidget(m_pObjectList);
}

void XObjectDockWindow::resizeEvent(QResizeEvent* event)
{
    // The application data restarts the timer only once the main window is set up.
    if (gAppData)
        gAppData->startCanvasResizeTimer(1000, true);
    QDockWidget::resizeEvent(event);
}
