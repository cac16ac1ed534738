#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The HFB package's settings: the barriers' line width and colour and the highlight choice
// between hydraulic characteristic and parameter number.
class XModflowModelHFBSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum HFBRow { LineWidth = FirstKindRow, Color, HighlightParameter };

    XModflowModelHFBSettingTable(QWidget* parent, XItem* item);
};
