#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

// The Settings dock's table of the recharge package: equal-value highlighting compares the flux,
// the layer or the parameter number.
class XModflowModelRCHSettingTable : public XModflowPackageHighlightSettingTable
{
public:
    XModflowModelRCHSettingTable(QWidget* parent, XItem* item);
};
