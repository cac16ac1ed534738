#include "packages/ListCellEditors.h"

#include "common/DialogParent.h"

QWidget* listCellDialogParent()
{
    return dialogParent();
}

