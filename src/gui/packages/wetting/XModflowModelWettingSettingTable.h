#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

// The Settings dock's table of the wetting thresholds: equal-value highlighting compares the
// threshold.
class XModflowModelWettingSettingTable : public XModflowPackageHighlightSettingTable
{
public:
    XModflowModelWettingSettingTable(QWidget* parent, XItem* item);
};
