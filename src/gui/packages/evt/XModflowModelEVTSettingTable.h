#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

// The Settings dock's table of the evapotranspiration package: equal-value highlighting
// compares the flux, the surface, the extinction depth, the layer or the parameter number.
class XModflowModelEVTSettingTable : public XModflowPackageHighlightSettingTable
{
public:
    XModflowModelEVTSettingTable(QWidget* parent, XItem* item);
};
