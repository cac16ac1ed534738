#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The GHB package's settings: one colour for every entry and the highlight choice among
// conductance, head, GHB elevation, density and parameter number.
class XModflowModelGHBSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum GHBRow { Colour = FirstKindRow, HighlightParameter };

    XModflowModelGHBSettingTable(QWidget* parent, XItem* item);

public slots:
    void ValueChanged(int row, int column) override;
};
