#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The stream package's settings: notes, display layer, opacity, one colour for every reach and the
// highlight choice among the eleven reach values.
class XModflowModelSTRSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum STRRow { Color = FirstKindRow, HighlightParameter };

    XModflowModelSTRSettingTable(QWidget* parent, XItem* item);
};
