#pragma once

#include "gui/tree/XTableDockWindow.h"

// The "Settings" dock (title given by the main window): shows the current item's setting table.
class XSettingDockWindow : public XTableDockWindow
{
    Q_OBJECT

public:
    XSettingDockWindow(const QString& title, QWidget* parent);
};
