// The data tools' side of the GHB package: the layout of "#GHBCells" files (the fields come from
// the entry's field table).
#include "packages/ZModflowGHBPackage.h"

ZModflowGHBPackage::CellFileLayout ZModflowGHBPackage::cellFileLayout() const
{
    CellFileLayout layout = ZModflowListPackage::cellFileLayout();
    layout.refusal = QCoreApplication::translate("ZModflowGHBPackage", "The file does not contain general-head boundary data.");
    return layout;
}

