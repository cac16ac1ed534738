#include "tree/XSettingDockWindow.h"

#include "app/GAppData.h"
#include "app/InterfaceGlobals.h"

#include <QFont>

XSettingDockWindow::XSettingDockWindow(const QString& title, QWidget* parent)
    : XTableDockWindow(title, parent, "Setting")
{
    if (gAppData)
        gAppData->settingDock = this;
}
