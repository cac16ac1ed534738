#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The DRN package's settings: one colour for every drain and the highlight choice among conductance, drain
// elevation, drain bottom elevation and parameter number.
class XModflowModelDRNSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum DRNRow { Color = FirstKindRow, HighlightParameter };

    XModflowModelDRNSettingTable(QWidget* parent, XItem* item);
};
