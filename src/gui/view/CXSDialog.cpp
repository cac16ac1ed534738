/*
 * Builds the XSDialog cross-section window by passing 1 to the inherited buildWindow() on
 * construction.
 */
#include "gui/view/CXSDialog.h"

CXSDialog::CXSDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Qt::WindowFlags flags)
    : XSDialog(parent, settingsFile, model, flags)
{
    buildWindow(1);
}

CXSDialog::~CXSDialog() = default;
