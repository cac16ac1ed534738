#include "packages/ListCellEditors.h"

#include "widgets/DialogParent.h"

QWidget* listCellDialogParent()
{
    return dialogParent();
}

