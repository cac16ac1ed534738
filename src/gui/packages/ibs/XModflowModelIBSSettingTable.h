#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

// The Settings dock's table of the interbed storage package: equal-value highlighting compares
// one of its five fields.
class XModflowModelIBSSettingTable : public XModflowPackageHighlightSettingTable
{
public:
    XModflowModelIBSSettingTable(QWidget* parent, XItem* item);
};
