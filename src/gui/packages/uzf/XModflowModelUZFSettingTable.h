#pragma once

#include "gui/packages/base/XModflowPackageHighlightSettingTable.h"

// The Settings dock's table of the unsaturated-zone flow package: equal-value highlighting
// compares one of the twelve arrays, in the UZF value order.
class XModflowModelUZFSettingTable : public XModflowPackageHighlightSettingTable
{
public:
    XModflowModelUZFSettingTable(QWidget* parent, XItem* item);
};
