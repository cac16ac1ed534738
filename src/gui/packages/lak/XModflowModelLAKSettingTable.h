#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The lake package's settings: notes, display layer, opacity and one colour for every lake cell;
// no highlight row.
class XModflowModelLAKSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum LAKRow { Color = FirstKindRow, RowCount };

    XModflowModelLAKSettingTable(QWidget* parent, XItem* item);
};
