#include "view/RXSDialog.h"

RXSDialog::RXSDialog(QWidget* parent, ZModflowData* model, Qt::WindowFlags flags) : XSDialog(parent, model, flags)
{
    buildWindow(0);
}

RXSDialog::~RXSDialog() = default;
