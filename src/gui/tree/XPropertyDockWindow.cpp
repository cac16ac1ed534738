/*
 * Labels the first column of the default table "Property" and gives the dock a 9-point font.
 */
#include "gui/tree/XPropertyDockWindow.h"

#include <QFont>

XPropertyDockWindow::XPropertyDockWindow(const QString& title, QWidget* parent)
    : XTableDockWindow(title, parent, "Property")
{
    setFont(QFont("Segoe UI", 9));
}
