#include "tree/XPropertyDockWindow.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"

#include <QFont>

XPropertyDockWindow::XPropertyDockWindow(const QString& title, QWidget* parent)
    : XTableDockWindow(title, parent, "Property")
{
    if (gAppData)
        gAppData->propertyDock = this;
    setFont(QFont("Segoe UI", 9));
}
