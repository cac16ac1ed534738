#pragma once

#include "gui/packages/XModflowListPackageSettingTable.h"

// The well package's settings: pumping, injection and inactive wells and the highlight choice
// among rate, density and parameter number.
class XModflowModelWellSettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum WellRow { PumpingWell = FirstKindRow, InjectionWell, InactiveWell, HighlightParameter };

    XModflowModelWellSettingTable(QWidget* parent, XItem* item);
};
