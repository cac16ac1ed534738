#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The CHD package's settings: one colour for every specified-head cell and the highlight choice
// among start head, end head, water density and parameter number.
class XModflowModelCHDSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum CHDRow { Color = FirstKindRow, HighlightParameter };

    XModflowModelCHDSettingTable(QWidget* parent, XItem* item);
};
