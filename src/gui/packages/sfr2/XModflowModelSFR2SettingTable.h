#pragma once

#include "gui/packages/list/XModflowListPackageSettingTable.h"

// The streamflow-routing package's settings: notes, display layer, opacity, one colour for every
// reach, the highlight choice among the reach values and the value written next to the vertices
// of the stream polylines.
class XModflowModelSFR2SettingTable : public XModflowListPackageSettingTable
{
    Q_OBJECT

public:
    enum SFR2Row { Colour = FirstKindRow, HighlightParameter, VertexLabel };

    XModflowModelSFR2SettingTable(QWidget* parent, XItem* item);

public slots:
    void CellClicked(int row, int column) override;
    void ValueChanged(int row, int column) override;
};
