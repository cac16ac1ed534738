// The data tools' side of the GHB package: the layout of "#GHBCells" files (the fields come from
// the entry's field table).
#include "packages/ZModflowGHBPackage.h"

ZModflowGHBPackage::CellFileLayout ZModflowGHBPackage::cellFileLayout() const
{
    CellFileLayout layout;
    layout.firstLine = QStringLiteral("#GHBCells -- Exported from Gravale");
    layout.marker = QStringLiteral("#GHBCELLS");
    layout.countComment = QStringLiteral(" -- number of GHB cell instances");
    layout.columnsComment = QStringLiteral("-- Layer Row Column Head Conductance GHBElevation Density ParameterNumber");
    layout.refusal = QCoreApplication::translate("ZModflowGHBPackage", "The file does not contain general-head boundary data.");
    layout.fieldCount = 8;
    return layout;
}

