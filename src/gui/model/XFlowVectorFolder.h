#pragma once

#include "gui/model/XModflowModelChildItem.h"

// The model's "Flow Vectors" folder: each "Add..." adds one flow-vector display; the shown ones
// add their rows to the cell information as the contour folders' maps do.
class XFlowVectorFolder : public XModflowModelChildItem
{
    Q_OBJECT

public:
    using XModflowModelChildItem::XModflowModelChildItem;

    QString getClassName() const override { return QStringLiteral("XFlowVectorFolder"); }
    void AddXItem() override;
    void appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible) override;
};
