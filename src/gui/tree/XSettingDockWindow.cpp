/*
 * Only labels the first column of the shared dock's default table "Setting".
 */
#include "gui/tree/XSettingDockWindow.h"


XSettingDockWindow::XSettingDockWindow(const QString& title, QWidget* parent)
    : XTableDockWindow(title, parent, "Setting")
{
}
