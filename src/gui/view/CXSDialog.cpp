#include "view/CXSDialog.h"

CXSDialog::CXSDialog(QWidget* parent, ZModflowData* model, Qt::WindowFlags flags) : XSDialog(parent, model, flags)
{
    buildWindow(1);
}

CXSDialog::~CXSDialog() = default;
