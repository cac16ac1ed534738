/*
 * Holds the object list as the dock's content and, on a resize, restarts the refresh timer with
 * 1000 if one is set and watching; the base dock gets the event either way.
 */
#include "gui/tree/XObjectDockWindow.h"

#include "gui/app/XUpdateTimer.h"
#include "gui/tree/XTableDockWindow.h"
#include "gui/tree/XObjectList.h"

XObjectDockWindow::XObjectDockWindow(const QString& title, ShellParts& parts, TreeFolderStates* folderStates,
                                     QWidget* parent)
    : QDockWidget(title, parent)
{
    XTableDockWindow::setUpDock(this);
    m_pObjectList = new XObjectList(parts, folderStates, this);
    setWidget(m_pObjectList);
}

void XObjectDockWindow::resizeEvent(QResizeEvent* event)
{
    // The timer watches the map only once the main window is set up.
    if (m_refreshTimer && m_refreshTimer->isWatching())
        m_refreshTimer->restart(1000, true);
    QDockWidget::resizeEvent(event);
}
