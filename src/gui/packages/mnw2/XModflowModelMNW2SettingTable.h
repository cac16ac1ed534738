#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The MNW2 package's settings: notes, display layer, opacity, the colours of pumping, injection
// and inactive wells, each with its show box, and the highlight parameter.
class XModflowModelMNW2SettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum MNW2Row { PumpingWell = FirstKindRow, InjectionWell, InactiveWell, HighlightParameter };

    XModflowModelMNW2SettingTable(QWidget* parent, XItem* item);
};
