/*
 * Builds the row window during construction by passing 0 to the base class's buildWindow.
 */
#include "gui/view/RXSDialog.h"

RXSDialog::RXSDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Qt::WindowFlags flags)
    : XSDialog(parent, settingsFile, model, flags)
{
    buildWindow(0);
}

RXSDialog::~RXSDialog() = default;
