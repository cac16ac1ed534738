#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The well package's settings: pumping, injection and inactive wells and the highlight choice
// among rate, density and parameter number.
class XModflowModelWELSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum WellRow { PumpingWell = FirstKindRow, InjectionWell, InactiveWell, HighlightParameter };

    XModflowModelWELSettingTable(QWidget* parent, XItem* item);
};
