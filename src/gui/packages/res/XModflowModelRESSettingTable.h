#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The reservoir package's settings: notes, display layer, opacity, one colour for every cell and
// the highlight choice among the six cell values.
class XModflowModelRESSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum RESRow { Colour = FirstKindRow, HighlightParameter };

    XModflowModelRESSettingTable(QWidget* parent, XItem* item);
};
