#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

class ZModflowETSPackage;

// The Settings dock's table of the evapotranspiration-segments package: equal-value
// highlighting compares one of the package's variables, whose list follows NETSEG.
class XModflowModelETSSettingTable : public XModflowPackageHighlightSettingTable
{
    Q_OBJECT

public:
    // The table of item, whose package is segments.
    XModflowModelETSSettingTable(QWidget* parent, XItem* item, ZModflowETSPackage* segments);

    // The highlight choices taken again from the package's variables (after NETSEG changed).
    void UpdateTimeRows() override;
};
