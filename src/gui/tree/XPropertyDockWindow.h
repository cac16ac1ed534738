#pragma once

#include "gui/tree/XTableDockWindow.h"

// The "Properties" dock (title given by the main window): shows the current item's property table.
class XPropertyDockWindow : public XTableDockWindow
{
    Q_OBJECT

public:
    XPropertyDockWindow(const QString& title, QWidget* parent);
};
