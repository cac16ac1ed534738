#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The FHB package's settings: the colours of specified-flow and specified-head cells, each with
// its show box, and whether equal cells are those of equal boundary type or cell face.
class XModflowModelFHBProperty : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum FHBRow { SpecifiedFlowColor = FirstKindRow, SpecifiedHeadColor, HighlightParameter };

    XModflowModelFHBProperty(QWidget* parent, XItem* item);
};
