#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The DRT package's settings: one colour for every drain and the highlight choice among
// conductance, drain elevation, drain bottom elevation and parameter number.
class XModflowModelDRTSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum DRTRow { Color = FirstKindRow, HighlightParameter };

    XModflowModelDRTSettingTable(QWidget* parent, XItem* item);
};
