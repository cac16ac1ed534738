#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The RIV package's settings: one colour for every reach and the highlight choice among conductance, stage,
// riverbed bottom, riverbed thickness, water density and parameter number.
class XModflowModelRIVSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum RIVRow { Color = FirstKindRow, HighlightParameter };

    XModflowModelRIVSettingTable(QWidget* parent, XItem* item);
};
